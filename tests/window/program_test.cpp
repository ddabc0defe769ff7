// The real program, in a real window.

#include "host/storage/data_folder.h"
#include "host/storage/sqlite_preferences.h"
#include "tests/support/game_test.h"
#include "tests/window/virtual_display.h"
#include "widgets/kit/palette.h"

namespace shelfwise {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr glm::ivec2 kSize{360, 640};
/// A popup's card covers more of the window than this with cream, and a stage less.
constexpr double kPopupCreamShare = 0.12;
constexpr double kSecondsBetweenTries = 2;
constexpr char kPauseButton[] = "OnSettingButton";

/// The game then opens straight on a stage that has no tutorial in the way.
void StartAtStageThree(const TempFolder& folder) {
  const std::string progress = R"({"stageSavesData":{},"stagesPlayed":0,"lastPlayedStageID":3})";
  SqlitePreferences(folder.Path() / SqlitePreferences::kFileName).Write({{"USER_STAGE_PROGRESS", progress}});
}

class ProgramTest : public GameTest {
 protected:
  /// Asks a run without a window, so that the test follows the layout.
  Vec2 FindPauseButton() {
    StartAtStageThree(data);
    options.size = kSize;
    Launch();
    if (!RunUntil([&] { return Ui().FindButton(kPauseButton) != nullptr; }))
      throw std::runtime_error("No pause button");
    const Vec2 center = Ui().FindButton(kPauseButton)->center;
    Quit();
    return center;
  }
};

TEST_F(ProgramTest, AClickOpensAPopupEscapeClosesItAndTheProgramEndsCleanly) {
  const glm::ivec2 pause = FindPauseButton();
  const TempFolder folder;
  StartAtStageThree(folder);
  const VirtualDisplay display(kSize);
  ChildProcess game(
      display.Wrap({SHELFWISE_PROGRAM, "--data-dir", folder.Path(), "--size", fmt::format("{}x{}", kSize.x, kSize.y)}));

  // The game ignores input while a screen is coming in, so each is tried until it shows.
  const auto tryUntil = [&](const std::vector<std::string>& input, bool popupShown) {
    const auto hasWorked = [&] { return (display.ShareOf(ui::kCream) > kPopupCreamShare) == popupShown; };
    return Eventually([&] {
      display.Do(input);
      return Eventually(hasWorked, kSecondsBetweenTries);
    });
  };
  ASSERT_TRUE(Eventually([&] { return folder.Read("analytics.jsonl").find("Gameplay_Start") != std::string::npos; }))
      << game.Errors();
  display.Do({"search", "--sync", "--name", "Shelfwise", "windowfocus", "--sync"});
  ASSERT_LT(display.ShareOf(ui::kCream), kPopupCreamShare);

  EXPECT_TRUE(tryUntil({"mousemove", std::to_string(pause.x), std::to_string(pause.y), "click", "1"}, true));
  EXPECT_TRUE(tryUntil({"key", "Escape"}, false));

  EXPECT_EQ(game.Terminate(), 0) << game.Errors();
  for (const char* noise : {"[error]", "[exception]", "ALSA"}) EXPECT_THAT(game.Errors(), Not(HasSubstr(noise)));
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
  const VirtualDisplay display(kSize);
  const DataFolder firstCopy(data.Path());
  assets.Write("file", "");
  const struct {
    std::vector<std::string> command;
    int status;
    const char* reason;
  } cases[] = {
      {{"env", "-i", SHELFWISE_PROGRAM, "--data-dir", assets.Path()}, 1, "no display"},
      {display.Wrap({SHELFWISE_PROGRAM, "--frobnicate"}), 2, "--frobnicate"},
      {display.Wrap({SHELFWISE_PROGRAM, "--size", "huge"}), 2, "WIDTHxHEIGHT"},
      {display.Wrap({SHELFWISE_PROGRAM, "--data-dir", assets.Path() / "file/below"}), 1, "cannot write"},
      {display.Wrap({SHELFWISE_PROGRAM, "--data-dir", data.Path()}), 1, "already running"},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.reason);
    ChildProcess game(failure.command);
    EXPECT_EQ(game.Wait(), failure.status);
    EXPECT_THAT(game.Errors(), testing::MatchesRegex(fmt::format("shelfwise: [^\n]*{}[^\n]*\n", failure.reason)));
  }
}

}  // namespace
}  // namespace shelfwise
