/*
 * Plays the tutorials as a player who has seen none, and checks which steps are followed, what
 * they allow, where their dialog stands and whether they return after an interruption. The fixture
 * stores a player, launches, taps play and lets an attentive player go on until a tutorial shows.
 * The order matters, because the stored player and the window size have to be in place before the
 * launch.
 */
#include "board/look/board_camera.h"
#include "engine/interface/rect_transform.h"
#include "engine/scene_object.h"
#include "tests/journeys/tutorial_in_view.h"
#include "tests/support/attentive_player.h"
#include "tests/support/journey_test.h"
#include "toolkit/screen_stack/manager.h"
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
  // Stores no player, so a second call carries on from what the last run saved. That makes it the
  // restart in the interruption test.
  void Resume() {
    LaunchToHome();
    Tap("OnPlayButton");
  }
  // The board is looked at only once it is loaded, so this can be polled from the home screen too.
  static bool HasWon() { return BoardView::IsLoaded() && BoardView::Look().won; }
};

TEST_F(TutorialJourney, AFirstLaunchIsLedThroughStageTenAndTheDailyQuests) {
  Launch();
  AttentivePlayer player(*driver);
  player.onOpening = [](const BoardView& board) {
    // Turns a run that would otherwise play on past the quests into a failure, as soon as stage 11
    // opens.
    if (board.stage > 10) throw std::runtime_error("The daily quests were never introduced");
  };
  player.PlayUntil([&] { return Ui().TopScreen() == "DailyQuest"; });
  EXPECT_THAT(player.followed, ElementsAre("drag", "match_wand", "magnet", "drag", "time_booster", "OpenDailyQuest"));
  EXPECT_EQ(Count("Gameplay_Win"), 10);
  EXPECT_EQ(Lives(), 5);
  Tap("ReceiveReward");

  // None of them comes back.
  Launch();
  // Asked after a second launch, so the answers come from what was stored.
  for (const char* id : {"DragMatchable", "MagicWand", "Magnet", "UnlockShelf", "TimeBooster", "MoveObjective",
                         "UnlockDailyQuest", "match_wandUnlock", "shuffleUnlock", "clone_swapUnlock", "magnetUnlock",
                         "time_boosterUnlock", "multiply_incomeUnlock"}) {
    EXPECT_TRUE(TutorialManager::HasSeenTutorial(id)) << id;
  }
}

// Pairs are a shelf and a place on it. The two wrong moves must leave the count at zero, and then
// the same good goes to shelf 0 as asked.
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

TEST_F(TutorialJourney, TheDialogLeavesTheShelvesInViewOnAPhoneAndInAWideWindow) {
  for (const auto& [stage, size] :
       {std::pair{1, glm::ivec2(540, 960)}, {1, {1920, 1080}}, {7, {540, 960}}, {7, {1920, 1080}}, {7, {1280, 720}}}) {
    SCOPED_TRACE(fmt::format("stage {} at {}x{}", stage, size.x, size.y));
    // Each pair gets a launch of its own, with the window size set before it.
    Quit();
    options.size = size;
    OpenTutorial(stage);
    std::vector<Rect> dialogs;
    for (const RectTransform* rect : Manager::MainController()->Object().GetAllInChildren<RectTransform>()) {
      if (rect->Object().Name() == "Dialog" && rect->Object().ActiveInHierarchy())
        dialogs.push_back(rect->ScreenRect());
    }
    ASSERT_EQ(dialogs.size(), 1U);
    const Rect shown = *BoardCamera::BoardOnScreen();
    // Two units come off each side, so that a dialog merely touching the edge does not count as
    // covering the board. A board from 100 to 500 is tested as 102 to 498.
    const Rect board{shown.min + 2.0F, shown.max - 2.0F};
    EXPECT_FALSE(dialogs.front().Overlaps(board));
    EXPECT_TRUE(Rect(Vec2(0), Vec2(size)).Contains(dialogs.front().min));
    EXPECT_TRUE(Rect(Vec2(0), Vec2(size)).Contains(dialogs.front().max));
  }
}

// Each step that asks for a tap: the wand on the bar, a booster in the popup, the quests on the home screen.
TEST_F(TutorialJourney, EachTapStepKeepsItsTargetInViewLitAndBesideTheDialog) {
  for (const auto& [stage, step] :
       {std::pair{2, "match_wand"}, {6, "magnet"}, {8, "time_booster"}, {11, "OpenDailyQuest"}}) {
    Quit();
    // The quest step shows on the home screen, so play must not be tapped for it.
    if (stage > 10) {
      StorePlayer({.stage = stage});
      LaunchToHome();
      Wait(2);
    } else {
      OpenTutorial(stage);
    }
    tutorial_in_view::ExpectTargetInViewAtEveryShape(*driver, step);
  }
}

struct InterruptedTutorial : TutorialJourney, testing::WithParamInterface<int> {};

TEST_P(InterruptedTutorial, ShowsAgainAfterARestartAndTheStageCanBeWon) {
  OpenTutorial(GetParam());
  Resume();
  AttentivePlayer player(*driver);
  player.PlayUntil(TutorialManager::IsShowing);
  // The first call stops as soon as the tutorial is back, and this one follows it and plays the
  // stage to its win.
  player.PlayUntil(HasWon);
  EXPECT_FALSE(TutorialManager::IsShowing());
}
INSTANTIATE_TEST_SUITE_P(Stages, InterruptedTutorial, testing::Values(1, 2, 6, 7));

// The tutorial is due here, but its board has nothing to teach it with. Winning proves that no
// move was held back.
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
