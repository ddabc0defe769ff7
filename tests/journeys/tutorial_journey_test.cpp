#include "tests/support/attentive_player.h"
#include "tests/support/journey_test.h"
#include "tutorials/steps/tutorial_manager.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;

struct TutorialJourney : JourneyTest {
  /// As a player who has seen no tutorial, up to the moment that the stage's own one shows.
  void OpenTutorial(int stage) {
    StorePlayer({.stage = stage, .hasSeenStageTutorials = false});
    Resume();
    AttentivePlayer(*driver).PlayUntil(TutorialManager::IsShowing);
    Wait(1.5);
  }
  void Resume() {
    LaunchToHome();
    Tap("OnPlayButton");
  }
  static bool HasWon() { return BoardView::IsLoaded() && BoardView::Look().won; }
};

TEST_F(TutorialJourney, AFirstLaunchIsLedThroughStageTenAndTheDailyQuests) {
  Launch();
  AttentivePlayer player(*driver);
  player.onOpening = [](const BoardView& board) {
    if (board.stage > 10) throw std::runtime_error("The daily quests were never introduced");
  };
  player.PlayUntil([&] { return Ui().TopScreen() == "DailyQuest"; });
  EXPECT_THAT(player.followed, ElementsAre("drag", "match_wand", "magnet", "drag", "time_booster", "OpenDailyQuest"));
  EXPECT_EQ(Count("Gameplay_Win"), 10);
  EXPECT_EQ(Lives(), 5);
  Tap("ReceiveReward");

  // None of them comes back.
  Launch();
  for (const char* id : {"DragMatchable", "MagicWand", "Magnet", "UnlockShelf", "TimeBooster", "MoveObjective",
                         "UnlockDailyQuest", "match_wandUnlock", "shuffleUnlock", "clone_swapUnlock", "magnetUnlock",
                         "time_boosterUnlock", "multiply_incomeUnlock"}) {
    EXPECT_TRUE(TutorialManager::HasSeenTutorial(id)) << id;
  }
}

TEST_F(TutorialJourney, TheFirstTutorialAllowsOnlyItsMove) {
  OpenTutorial(1);
  Play({1, 1}, {0, 2});  // Another good.
  Play({1, 0}, {2, 0});  // The right good, to another shelf.
  EXPECT_EQ(BoardView::Look().moves, 0);
  EXPECT_FALSE(Ui().FindButton("match_wand"));

  Play({1, 0}, {0, 0});
  Play({2, 1}, {1, 0});
  EXPECT_EQ(BoardView::Look().score, 6);
  EXPECT_FALSE(TutorialManager::IsShowing());
}

struct InterruptedTutorial : TutorialJourney, testing::WithParamInterface<int> {};

TEST_P(InterruptedTutorial, ShowsAgainAfterARestartAndTheStageCanBeWon) {
  OpenTutorial(GetParam());
  Resume();
  AttentivePlayer player(*driver);
  player.PlayUntil(TutorialManager::IsShowing);
  player.PlayUntil(HasWon);
  EXPECT_FALSE(TutorialManager::IsShowing());
}
INSTANTIATE_TEST_SUITE_P(Stages, InterruptedTutorial, testing::Values(1, 2, 6, 7));

TEST_F(TutorialJourney, ABoardThatCannotTeachTheMoveIsNotBlocked) {
  WriteStage(7, TinyBoard::TwoSets);  // No key and no lock.
  StartStage({.stage = 7, .hasSeenStageTutorials = false});
  WinTwoSets();
}

TEST_F(TutorialJourney, TheQuestTutorialShowsOnADayWithNoLoginRewardToo) {
  StorePlayer({.stage = 11});
  LaunchToHome();
  Wait(2);
  Tap("OnDisplayClicked");
  Tap("OnPlayButton");
  ReachStage(11);
}

}  // namespace
}  // namespace shelfwise
