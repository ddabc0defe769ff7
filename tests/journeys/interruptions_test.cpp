/*
 * Starts a stage, interrupts it and checks what the player keeps: a pause, an advertisement, a win
 * landing while the player leaves, frozen game time, a lost network, unreadable stage data or the
 * policy screen. The fixtures write a small board and bring the game to the moment in question.
 * The tests then tap buttons by name and read back the board, the screens on the stack, lives,
 * coins and logged events. Boards and config are written before the stage that uses them is
 * opened.
 */
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/progress/user_stage_progress.h"
#include "screens/gates/policy_agreement_controller.h"
#include "tests/support/journey_test.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PauseMenuTest : public JourneyTest {
 protected:
  // The wasted move takes the move count off zero, so that 0 moves after a replay proves a fresh
  // board. Settings is open on return.
  void Pause(int lives) {
    WriteStage(3, TinyBoard::TwoSets, 90);
    StartStage({.lives = lives});
    WasteMove();
    Tap("OnSettingButton");
    Reach("Settings");
  }
};

TEST_F(PauseMenuTest, TheClockStandsUntilTheLastPopupIsClosed) {
  Pause(5);
  const auto secondsLeft = Board().secondsLeft;
  Wait(2);
  Tap("OnQuitButton");
  Reach("PopupQuitConfirm");
  Wait(2);
  // Four seconds have passed, two under Settings and two under the question, yet the clock may
  // have moved by half a second at most.
  EXPECT_NEAR(Board().secondsLeft.value(), secondsLeft.value(), 0.5);
  EXPECT_THAT(Events("Gameplay_Setting_Quit_Tap"), ElementsAre(Json{{"stage_id", "3"}}));

  Tap("OnCancelButton");
  Wait(2);
  // One cancel must close both popups: of the next two seconds, more than one has to come off the
  // clock.
  EXPECT_LT(Board().secondsLeft.value(), secondsLeft.value() - 1);
  EXPECT_EQ(Lives(), 5);
}

TEST_F(PauseMenuTest, QuittingCostsOneLifeAndLeavesTheBannerBehind) {
  Pause(5);
  EXPECT_TRUE(Ui().banner);
  DoubleTap("OnQuitButton");
  DoubleTap("OnOkButton");
  Reach("Home");
  EXPECT_FALSE(Ui().banner);
  EXPECT_EQ(Clock::TimeScale(), 1);
  // Both buttons were tapped twice; a second charge would leave 3.
  EXPECT_EQ(Lives(), 4);
}

TEST_F(PauseMenuTest, TheClockStandsUnderAnAdvertisement) {
  WriteStage({"a a _", "lock1: a d d", "k d _"}, {.stage = 3, .seconds = 90});
  StartStage();
  const auto secondsLeft = Board().secondsLeft;
  Tap("OnRewardUnlockShelfButton");
  Wait(10);
  ASSERT_EQ(Ui().ad, "rewarded");
  // Ten seconds went by under the advertisement, so a running clock would miss this tolerance by
  // far.
  EXPECT_NEAR(Board().secondsLeft.value(), secondsLeft.value(), 2);
}

TEST_F(PauseMenuTest, AStageThatIsWonCannotBeGivenUp) {
  WriteStage(3, TinyBoard::TwoSets);
  StartStage();
  // Slots are {shelf, slot}. The apple at {1, 0} completes shelf 0, and the duck at {2, 1} then
  // fills the slot it left on shelf 1, which clears the second set and wins.
  Play({1, 0}, {0, 2});
  Play({2, 1}, {1, 0});
  ASSERT_TRUE(Board().won);
  driver->Tap("OnSettingButton");
  Reach("ResultWin");
  EXPECT_THAT(Ui().screens, ElementsAre("GameSort", "ResultWin"));
}

TEST_F(PauseMenuTest, AReplayNeedsTwoLivesOrUnlimitedOnes) {
  Pause(2);
  Tap("OnReplayButton");
  DoubleTap("OnOkButton");
  ReachStage(3);
  EXPECT_EQ(Board().moves, 0);
  // Of two lives the replay takes one, and the double tap on the answer must not take the other.
  EXPECT_EQ(Lives(), 1);
  EXPECT_THAT(Events("Gameplay_Setting_Restart_Tap"), ElementsAre(Json{{"stage_id", "3"}}));

  Tap("OnSettingButton");
  Tap("OnReplayButton");
  // With a single life left the question is never asked; the same tap leads to the offer of lives
  // instead.
  Reach("PopupOutOfLife");
  Tap("Close");

  UserLifeTicket::AddUnLimitedTime(1);
  UserLifeTicket::UseTicket(Lives() - 1);
  Tap("OnSettingButton");
  Tap("OnReplayButton");
  // Under unlimited time the count of lives no longer matters, and the replay gets its question
  // again.
  Reach("PopupQuitConfirm");
}

// The last set of a stage clears as the player opens the pause menu, and the win lands before the answer or after it.

struct Race {
  const char* name;
  const char* leaveBy;
  /// Between the winning drop and the tap on the menu.
  int frames;
  // Asserted once the question is up, so a change in timing fails loudly instead of testing the
  // wrong side of the race.
  bool wonBeforeTheAnswer;
  int livesLeft;
};

class RaceTest : public PauseMenuTest, public testing::WithParamInterface<Race> {
 protected:
  /// Holds an interstitial up for longer than the win screen waits, and notes whether that ever comes.
  bool SitThroughAd() {
    // Stays true once set, so a win screen that shows for a single frame and goes again is still
    // caught.
    bool winScreen = false;
    const auto watch = [&] {
      winScreen |= Ui().TopScreen() == "ResultWin" || Ui().Shows("complete");
      return Ui().ad == "interstitial";
    };
    if (!RunUntil(watch, 5)) {
      // A fatal assertion needs a function returning void, so this records a failure and returns.
      ADD_FAILURE() << "No interstitial came, so nothing raced it";
      return winScreen;
    }
    // The advertisement is left open for 180 frames, with the screens looked at after each one.
    for (int frame = 0; frame < 180; ++frame) {
      driver->Frame();
      watch();
    }
    Tap("CloseAd");
    return winScreen;
  }
};

TEST_P(RaceTest, NothingOfTheAttemptLandsOnceTheAnswerIsGiven) {
  const Race& race = GetParam();
  // Lets an interstitial follow without a waiting time; the race needs one between the answer and
  // the next screen.
  data.Write("remote-config.json", R"({"time_between_inter_sec": 0})");
  WriteStage(3, TinyBoard::TwoSets);
  StartStage({.stagesPlayed = 20});
  Play({1, 0}, {0, 2});
  // A bare drag, so that the frames counted next begin at the winning drop.
  Drag({2, 1}, {1, 0});
  for (int frame = 0; frame < race.frames; ++frame) driver->Frame();
  driver->Tap("OnSettingButton");
  Reach("Settings");
  driver->Tap(race.leaveBy);
  Reach("PopupQuitConfirm");
  ASSERT_EQ(Board().won, race.wonBeforeTheAnswer);
  // A stage won before the answer is paid its coins, though its screen never comes.
  const int owed = race.wonBeforeTheAnswer ? UserInventory::GetCurrencyOwned(CurrencyType::MoneyGained) : 0;
  if (race.wonBeforeTheAnswer) {
    // With nothing owed, the comparison of purse and coins below would prove nothing.
    ASSERT_GT(owed, 0);
  }
  const int purse = UserInventory::GetCurrencyOwned(CurrencyType::Money);

  driver->Tap("OnOkButton");
  EXPECT_FALSE(SitThroughAd());
  if (std::string_view(race.leaveBy) == "OnReplayButton") {
    ReachStage(3);
    // Gives a win left over from the old attempt time to land on the new board.
    Wait(3);
    EXPECT_FALSE(Board().won);
    EXPECT_EQ(Clock::TimeScale(), 1);
  } else {
    Reach("Home");
  }
  EXPECT_EQ(Ui().screens.size(), 1U) << Ui().TopScreen();
  EXPECT_EQ(Lives(), race.livesLeft);
  EXPECT_EQ(UserInventory::GetCurrencyOwned(CurrencyType::Money), purse + owed);
  EXPECT_FALSE(UserStageProgress::Instance().Data().winCoinsUnpaid);
}

// A stage that has been won costs no life to leave.
INSTANTIATE_TEST_SUITE_P(, RaceTest,
                         testing::Values(Race{"ReplayBeforeTheWin", "OnReplayButton", 0, false, 4},
                                         Race{"ReplayAfterTheWin", "OnReplayButton", 20, true, 5},
                                         Race{"QuitBeforeTheWin", "OnQuitButton", 0, false, 4},
                                         Race{"QuitAfterTheWin", "OnQuitButton", 20, true, 5}),
                         [](const auto& info) { return info.param.name; });

// However the last screen of a stage came to stand over a board whose game time stands still, it leaves.

struct Leaving {
  const char* name;
  bool won;
  const char* button;
  /// 0 for home.
  int stage;
};

class LeavingTest : public JourneyTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, TheLastScreenLeavesWhenGameTimeStandsStill) {
  const Leaving& leaving = GetParam();
  WriteStage(3, leaving.won ? TinyBoard::TwoSets : TinyBoard::DeadEnd);
  StartStage();
  if (leaving.won) {
    WinTwoSets();
  } else {
    ReachDeadEnd();
    Wait(1);
    Tap("OnConfirmOutOfMove");
    Reach("RevivePrompt");
    Tap("OnGiveUpButton");
    Reach("ResultLose");
  }
  // Frozen only now, so that the way to the last screen runs at normal speed and the leaving alone
  // is tested.
  Clock::SetTimeScale(0);
  DoubleTap(leaving.button);
  if (leaving.stage > 0) {
    // After the double tap a win must lead from stage 3 to 4, not on to 5.
    ReachStage(leaving.stage);
  } else {
    Reach("Home");
  }
  EXPECT_EQ(Clock::TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(, LeavingTest,
                         testing::Values(Leaving{"WinToTheNextStage", true, "OnSkipRewardButton", 4},
                                         Leaving{"WinToHome", true, "OnHomeButton", 0},
                                         Leaving{"LossToAnotherTry", false, "Retry", 3},
                                         Leaving{"LossToHome", false, "GoHome", 0}),
                         [](const auto& info) { return info.param.name; });

class NetworkTest : public JourneyTest {
 protected:
  void SetUp() override {
    data.Write("services.json", R"({"cloudSignIn": {"outcome": "silent"}})");
  }  // No backups to fail.

  // The network goes only after home is reached, so it is the entry to the stage that meets the
  // loss.
  void PlayOffline() {
    WriteStage(3, TinyBoard::TwoSets, 90);
    StorePlayer({});
    LaunchToHome();
    driver->SetNetwork(false);
    Tap("OnPlayButton");
  }

  std::string TopScreenSoon() {
    Wait(0.5);
    return Ui().TopScreen();
  }
};

TEST_F(NetworkTest, AStageWaitsForTheNetwork) {
  PlayOffline();
  Wait(5);
  driver->Press(Key::Escape);
  EXPECT_EQ(TopScreenSoon(), "NoInternetPopup");
  // No button and no Escape gets past the popup, and the clock still shows its full 90 seconds.
  EXPECT_TRUE(Ui().buttons.empty());
  EXPECT_EQ(Board().secondsLeft, 90);

  driver->SetNetwork(true);
  EXPECT_EQ(TopScreenSoon(), "GameSort");
  Wait(2);
  WinTwoSets();
  EXPECT_EQ(Lives(), 5);
}

TEST_F(NetworkTest, AStageInPlayIsNotInterruptedButTheNextOneWaits) {
  WriteStage(3, TinyBoard::TwoSets);
  StartStage();
  driver->SetNetwork(false);
  WinTwoSets();
  Tap("OnSkipRewardButton");
  EXPECT_TRUE(RunUntil([&] { return Ui().TopScreen() == "NoInternetPopup"; }));
}

TEST_F(NetworkTest, TheRequirementCanBeSwitchedOff) {
  data.Write("remote-config.json", R"({"require_internet": false})");
  PlayOffline();
  ReachStage(3);
}

using EntryTest = JourneyTest;

TEST_F(EntryTest, AStageThatCannotBePlayedSaysSoAndLeadsHomeForFree) {
  StorePlayer({});
  // The first text is no JSON at all; the second parses, but its one row holds four ducks.
  for (const char* stage : {"{not json", R"({"shelfData": [{"rowsData": [["duck", "duck", "duck", "duck"]]}]})"}) {
    assets.Write("StageData/Stage_3.json", stage);
    LaunchToHome();
    Tap("OnPlayButton");
    Reach("Popup");
    EXPECT_TRUE(Ui().Shows("could not be opened"));
    Tap("OnOkButton");
    Reach("Home");
    EXPECT_EQ(Lives(), 5);
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("Stage 3 cannot be opened")));
    // Otherwise the error of the first round would satisfy the check in the second.
    log.errors.clear();
  }
}

TEST_F(EntryTest, AcceptingThePolicyIsRememberedAndOpensTheCurrentStage) {
  StorePlayer({});
  LaunchToHome();
  EXPECT_FALSE(PolicyAgreementController::HasAcceptedPolicy());
  Manager::Load(PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME);
  Tap("OnAccept");
  ReachStage(3);
  EXPECT_EQ(Count("Policy_Btn_Accept_Tap"), 1);
  // The restart shows that the acceptance was stored and not merely held in memory.
  LaunchToHome();
  EXPECT_TRUE(PolicyAgreementController::HasAcceptedPolicy());
}

}  // namespace
}  // namespace shelfwise
