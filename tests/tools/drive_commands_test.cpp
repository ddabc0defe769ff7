/*
 * Sends text commands to the running game through RunCommand and checks the JSON that comes back.
 * The tests pin down the names in each answer, the number of frames a command runs, and how bad
 * input is refused. Launch is used where a stage must be on screen, LaunchBare where the commands
 * need none.
 */
#include <cmath>

#include "tests/support/game_test.h"
#include "tools/drive/commands.h"

namespace shelfwise {
namespace {

struct DriveCommandsTest : GameTest {
  Json Run(const std::string& line) { return ParseJson(RunCommand(*driver, line)); }

  // Joins the names in the order they come, so a member that moves fails a test just as a missing
  // one does.
  static std::string Members(const Json& object) {
    std::string names;
    for (const auto& member : object.items()) names += member.key() + " ";
    return names;
  }
};

TEST_F(DriveCommandsTest, AnswersKeepTheShapesThatScriptsRead) {
  Launch();
  AwaitScreen("GameSort");

  const Json ui = Run("ui");
  EXPECT_EQ(Members(ui), "ok screens timeScale banner ad buttons texts ");
  EXPECT_EQ(Members(ui.at("buttons").at(0)), "name x y w h ");
  EXPECT_TRUE(ui.at("ad").is_null());

  const Json board = Run("board");
  EXPECT_EQ(Members(board), "ok stage started idle won lost score winScore moves movesLeft secondsLeft shelves ");
  EXPECT_EQ(Members(board.at("shelves").at(0)), "type grid lock web door rows slots ");
}

TEST_F(DriveCommandsTest, OnlyWaitsTouchesAndKeysRunFrames) {
  LaunchBare();
  // Half a second makes 30 frames, so a frame stands for a sixtieth of a second. Skip moves the
  // clock without running a frame, which is why it is listed with 0.
  const std::pair<const char*, int> cases[] = {{"wait 0.5", 30}, {"down 1 2", 1},    {"move 3 4", 1},
                                               {"up", 1},        {"key Escape", 1},  {"ui", 0},
                                               {"skip -60", 0},  {"network off", 0}, {"service adLoad fail 2", 0}};
  for (const auto& [line, frames] : cases) {
    const auto before = Clock::Frame();
    EXPECT_EQ(Run(line).at("ok"), true) << line;
    EXPECT_EQ(Clock::Frame() - before, frames) << line;
  }
}

TEST_F(DriveCommandsTest, ABadCommandIsRefusedWithAReasonAndChangesNothing) {
  LaunchBare();
  const LocalTime before = Clock::Now();
  // Not all of these are misspelt: board is answered in the test above, but after a bare launch
  // there is no stage to describe.
  for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "down 5", "skip 3e11", "skip -1e11", "board",
                           "network maybe", "service nobody ok", "service adLoad soon", "type hello"}) {
    EXPECT_EQ(Members(Run(line)), "ok error ") << line;
  }
  EXPECT_EQ(Clock::Now(), before);
}

TEST_F(DriveCommandsTest, ASafeAreaThatIsNotOnTheScreenIsRefused) {
  // Each corner spoils one thing: no width, a negative height, and NaN. Comparisons with NaN are
  // false, so a check that merely rejects a size of zero or less would let the last one through.
  for (const Vec2& corner : {Vec2(0, 100), Vec2(100, -5), Vec2(100, NAN)}) {
    options.safeArea = Rect{Vec2(0), corner};
    EXPECT_THROW(LaunchBare(), std::runtime_error);
  }
}

}  // namespace
}  // namespace shelfwise
