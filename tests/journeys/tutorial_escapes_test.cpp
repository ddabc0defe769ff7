// No tutorial traps the player, whatever is tapped in place of what it asks for.
#include "board/controller/game_sort_manager.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "playerdata/quests/user_quest.h"
#include "tests/support/attentive_player.h"
#include "tests/support/journey_test.h"
#include "tutorials/steps/tutorial_manager.h"

namespace shelfwise {
namespace {

constexpr int kKeyStage = 7;

struct TutorialEscape : JourneyTest {
  void TapPlay(ReturningPlayer player) {
    player.hasSeenStageTutorials = false;
    StorePlayer(player);
    LaunchToHome();
    Tap("OnPlayButton");
  }
  // The extra second and a half lets the tutorial finish opening. It may also close in that time,
  // so a test that needs it still there must ask again.
  void AwaitTutorial() {
    AttentivePlayer(*driver).PlayUntil(TutorialManager::IsShowing);
    Wait(1.5);
  }
  /// Does only what the screen says, and then nothing may be left blocked.
  void FollowToTheEnd() {
    // Every shelf that the stage created is checked afterwards, since one left blocked would trap
    // the player with no tutorial on screen to explain it.
    AttentivePlayer(*driver).PlayUntil([] { return !TutorialManager::IsShowing(); });
    Settle();
    for (const auto& shelf : Stage().StageSetup().CreatedShelves()) EXPECT_FALSE(shelf->blockedForTutorial);
    EXPECT_TRUE(Ui().FindButton("OnSettingButton"));
  }
};

struct PausedTutorial : TutorialEscape, testing::WithParamInterface<int> {};

// Interrupts one tutorial in three ways in a row, for each stage number given. A resume keeps it,
// while a replay and a quit must each bring it back.
TEST_P(PausedTutorial, GoesOnAfterAPauseAndReturnsAfterAReplayOrAQuit) {
  TapPlay({.stage = GetParam()});
  AwaitTutorial();
  Tap("OnSettingButton");
  Tap("OnResumeButton");

  Tap("OnSettingButton");
  Tap("OnReplayButton");
  Tap("OnOkButton");
  // The tutorial from before the replay has to go first, or the wait after this would be met by
  // the old one.
  ASSERT_TRUE(RunUntil([] { return !TutorialManager::IsShowing(); }));
  AwaitTutorial();

  Tap("OnSettingButton");
  Tap("OnQuitButton");
  Tap("OnOkButton");
  Reach("Home");
  Tap("OnPlayButton");
  AwaitTutorial();
  FollowToTheEnd();
  // Moves made before the replay or the quit do not carry over, so only the taught move counts.
  EXPECT_EQ(Board().moves, 1);
}
INSTANTIATE_TEST_SUITE_P(Stages, PausedTutorial, testing::Values(1, 2, kKeyStage));

struct KeyTutorial : TutorialEscape, testing::WithParamInterface<std::string> {};

// The parameter names a button that the tutorial does not ask for. Whichever it is, the board must
// count one move by the end of the wait, and the tutorial must still come to its end.
TEST_P(KeyTutorial, FreesTheBoardAfterAnotherButtonWasTapped) {
  TapPlay({.stage = kKeyStage, .items = {{"match_wand", 1}, {"shuffle", 1}, {"clone_swap", 1}}});
  AwaitTutorial();
  Tap(GetParam());
  if (GetParam() == "OnRewardUnlockShelfButton") WatchAd();
  Wait(4);
  EXPECT_EQ(Board().moves, 1);
  FollowToTheEnd();
}
INSTANTIATE_TEST_SUITE_P(Buttons, KeyTutorial,
                         testing::Values("match_wand", "shuffle", "clone_swap", "OnRewardUnlockShelfButton"));

TEST_F(TutorialEscape, TheKeyIsStillTaughtAfterBoosters) {
  TapPlay({.stage = kKeyStage, .items = {{"magnet", 1}, {"add_shelf", 1}}});
  ASSERT_TRUE(RunUntil([&] { return Ui().FindButton("magnet") != nullptr; }));
  Tap("magnet");
  Tap("add_shelf");
  Tap("Confirm");
  AwaitTutorial();
  // Fails if the tutorial showed but closed again during the wait.
  ASSERT_TRUE(TutorialManager::IsShowing());
  FollowToTheEnd();
  EXPECT_EQ(Count("Gameplay_UnlockShelf"), 1);
}

TEST_F(TutorialEscape, ABoosterPopupThatIsConfirmedWhileItOpensLeavesNoTutorialBehind) {
  Store("TUTORIAL_PROGRESS", std::string(R"({"finishedTutorials":{"time_boosterUnlock":1}})"));
  TapPlay({.stage = 8});
  ASSERT_TRUE(RunUntil([&] { return Ui().FindButton("Confirm") != nullptr; }));
  Wait(0.15);  // Until the button stands still enough to be hit.
  driver->Tap("Confirm");
  Wait(2);
  EXPECT_TRUE(Board().started);
  EXPECT_FALSE(TutorialManager::IsShowing());
  EXPECT_TRUE(Ui().FindButton("OnSettingButton"));
}

TEST_F(TutorialEscape, ALoginRewardClaimedBeforeTheQuestTutorialIsNotOfferedAgain) {
  StorePlayer({.stage = 11, .loginRewardWaits = true});
  Launch();
  Reach("DailyReward");
  // Gives the reward directly while the daily reward screen is still open. The quest must then
  // read as done once the tutorial shows.
  UserQuest::OnQuestRewardGiven("Login");
  driver->Press(Key::Escape);
  ASSERT_TRUE(RunUntil(TutorialManager::IsShowing));
  EXPECT_EQ(UserQuest::GetQuestProgress("Login").QuestState, QuestProgress::State::Done);
}

}  // namespace
}  // namespace shelfwise
