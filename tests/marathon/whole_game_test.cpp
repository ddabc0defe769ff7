#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "engine/screen.h"
#include "tests/journeys/tutorial_in_view.h"
#include "tests/support/attentive_player.h"
#include "tests/support/journey_test.h"

namespace shelfwise {
namespace {

using WholeGame = JourneyTest;

/// Besides the phone that the game is played on: a tablet and two desktop windows.
constexpr std::pair<int, int> kOtherShapes[] = {{1536, 2048}, {1280, 720}, {1920, 1080}};

/// With SHELFWISE_SHOTS naming a folder, it also leaves pictures of each stage's opening there, at every shape, and of
/// each tutorial step that asks for a tap, at the shapes from 9:21 to 21:9 at which that step is checked.
TEST_F(WholeGame, IsWonByTouchFromTheFirstLaunchToPastStageOneHundred) {
  Launch();
  AttentivePlayer player(*driver);
  std::set<std::string> tapSteps;
  const auto checkTapStep = [&] {
    const SceneObject* target = tutorial_in_view::PointedAt();
    if (!target || !tapSteps.insert(target->Name()).second) return;
    tutorial_in_view::ExpectTargetInViewAtEveryShape(*driver, target->Name(), std::getenv("SHELFWISE_SHOTS"));
  };
  std::map<int, BoardView> openings;
  int lastWon = 0;
  player.onOpening = [&](const BoardView& board) {
    openings[board.stage] = board;
    const char* shots = std::getenv("SHELFWISE_SHOTS");
    if (!shots) return;
    driver->Shot(fmt::format("{}/{:03}.png", shots, board.stage));
    const int width = Screen::Width();
    const int height = Screen::Height();
    for (const auto& [otherWidth, otherHeight] : kOtherShapes) {
      Screen::Resize(otherWidth, otherHeight);
      driver->Frame();
      driver->Shot(fmt::format("{}/{:03}_{}x{}.png", shots, board.stage, otherWidth, otherHeight));
    }
    Screen::Resize(width, height);
    driver->Frame();
  };
  player.onWin = [&](const BoardView& board) {
    EXPECT_EQ(board.stage, ++lastWon);
    fmt::print("stage {}: {} moves, {} coins\n", board.stage, board.moves, Owned("money_gain"));
  };
  player.onPointedAt = checkTapStep;
  player.PlayUntil([&] { return lastWon > stages::kStageCount; });
  EXPECT_EQ(tapSteps, std::set<std::string>({"match_wand", "magnet", "time_booster", "OpenDailyQuest"}));

  ASSERT_EQ(openings.at(101).shelves.size(), openings.at(10).shelves.size());
  for (std::size_t i = 0; i < openings.at(10).shelves.size(); ++i) {
    EXPECT_EQ(openings.at(101).shelves[i].rows, openings.at(10).shelves[i].rows);
  }
  EXPECT_EQ(Count("Gameplay_Lose"), 0);
}

TEST_F(WholeGame, TheStagesWhoseTutorialsUseAPowerupCanBeWonWithoutIt) {
  for (const int stage : {2, 6, 8}) {
    Quit();
    StartStage({.stage = stage, .stagesPlayed = stage});  // More than the cloud copy of the one before.
    AttentivePlayer player(*driver);
    player.PlayUntil([] { return BoardView::Look().won; });
    EXPECT_THAT(player.followed, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace shelfwise
