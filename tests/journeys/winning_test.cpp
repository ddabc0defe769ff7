/*
 * Wins a tiny board of two sets and checks what the win screen pays, logs and opens next. Each
 * test starts from a purse of 100, takes a way off the screen (a skip, an advertisement, the home
 * button or a kill) and compares the purse with 100 plus the stage's coins, multiplied where a
 * bonus was earned. The coins stay out of the purse until the player chooses or the game is next
 * launched, and they must arrive exactly once.
 */
#include "engine/scene.h"
#include "playerdata/progress/user_stage_progress.h"
#include "screens/results/result_win_controller.h"
#include "screens/results/spin_lucky.h"
#include "tests/support/journey_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::Key;

class WinningTest : public JourneyTest {
 protected:
  static constexpr int kPurse = 100;

  void Win(ReturningPlayer player = {}) {
    // Replaces any purse the caller gave, so that the sums in the tests hold.
    player.coins = kPurse;
    WriteStage(player.stage, TinyBoard::TwoSets);
    StartStage(player);
    WinTwoSets();
  }

  /// Early in the needle's pass over that multiplier, so that it is still there when the tap ends.
  void AwaitNeedleOn(const std::string& claim) {
    // Waiting for the claim to be gone first rules out catching the tail of a pass already under
    // way.
    ASSERT_TRUE(RunUntil([&] { return !Ui().Shows(claim); }));
    ASSERT_TRUE(RunUntil([&] { return Ui().Shows(claim); }));
  }

  // Works only while the win screen exists, as the result is dereferenced unchecked.
  static ResultWinController& Screen() { return *Scenes::FindComponent<ResultWinController>(); }
};

TEST_F(WinningTest, TheFirstWinOffersOnlyNext) {
  Win({.stage = 1});
  EXPECT_FALSE(Ui().FindButton("MoreReward") || Ui().FindButton("OnSkipRewardButton"));

  DoubleTap("OnNextButton");
  ReachStage(2);
  EXPECT_EQ(Coins(), kPurse + kTwoSetsCoins);
}

TEST_F(WinningTest, SkippingTheBonusPaysOnceAndOpensTheNextStage) {
  Win();
  EXPECT_TRUE(Ui().Shows("+8"));
  EXPECT_EQ(Coins(), kPurse);
  driver->Press(Key::Escape);

  // Noted before the skip, so that the place can still be tapped when the button may have gone.
  const Vec2 claim = Ui().FindButton("MoreReward")->center;
  DoubleTap("OnSkipRewardButton");
  driver->Tap(claim);
  driver->Tap("OnHomeButton");
  ReachStage(4);
  EXPECT_FALSE(Ui().Shows("8")) << "The stage's own coins start from none";

  const Json attempt{{"stage_id", "3"}, {"session_number", 1}};
  EXPECT_THAT(Events("PopWin_Show"), ElementsAre(attempt));
  // Two taps on the button must log one event, just as they pay once.
  EXPECT_THAT(Events("PopWin_Btn_Next_Tap"), ElementsAre(attempt));
  EXPECT_THAT(Events("Gameplay_Start"), ElementsAre(attempt, Json{{"stage_id", "4"}, {"session_number", 1}}));
  EXPECT_EQ(Count("PopWin_Home_Tap") + Count("PopWin_Btn_Ads_Tap"), 0);

  LaunchToHome();
  // A fresh launch neither loses the coins nor pays them again.
  EXPECT_EQ(Coins(), kPurse + kTwoSetsCoins);
  EXPECT_EQ(Lives(), 5);
}

TEST_F(WinningTest, AnAdvertisementPaysTheMultiplierOnTheButton) {
  Win();
  AwaitNeedleOn("Claim x3");
  Tap("MoreReward");
  SkipAd();
  // An advertisement that was skipped pays nothing and leaves the offer open for another try.
  EXPECT_EQ(Coins(), kPurse);

  AwaitNeedleOn("Claim x5");
  DoubleTap("MoreReward");
  WatchAd();
  EXPECT_TRUE(Ui().Shows("+40"));
  Screen().OnSkipRewardButton();  // As a tap does that lands while the button shrinks away.
  Wait(1);
  EXPECT_TRUE(Ui().FindButton("OnNextButton"));
  Tap("OnHomeButton");
  Reach("Home");

  const auto taps = Events("PopWin_Btn_Ads_Tap");
  ASSERT_EQ(taps.size(), 2U);
  EXPECT_EQ(taps[0]["multiply"], 3.0);
  EXPECT_EQ(taps[1]["multiply"], 5.0);
  EXPECT_EQ(Count("PopWin_Home_Tap"), 1);
  EXPECT_EQ(Count("PopWin_Btn_Next_Tap"), 0);
  LaunchToHome();
  // Five times the stage's 8 coins makes 40, so the purse ends at 140.
  EXPECT_EQ(Coins(), kPurse + 5 * kTwoSetsCoins);
}

TEST_F(WinningTest, ABonusThatArrivesAfterASkipPaysOnlyTheDifference) {
  Win();
  AwaitNeedleOn("Claim x3");
  Tap("MoreReward");
  Wait(5);
  Tap("CloseAd");
  ASSERT_EQ(Coins(), kPurse);
  Screen().OnSkipRewardButton();
  ReachStage(4);
  // The skip is worth 8 and the tripled bonus 24. The late bonus adds only the 16 between them,
  // giving 124 and not 132.
  EXPECT_EQ(Coins(), kPurse + 3 * kTwoSetsCoins);
}

TEST_F(WinningTest, AnAdvertisementThatFailsOrNeverShowsLeavesTheCoinsToBeTaken) {
  for (const char* outcome : {"fail", "silent"}) {
    Win();
    driver->SetService("adShow", outcome);
    Tap("MoreReward");
    Wait(20);
    // Handles both outcomes, whether or not a popup reports the failure.
    if (Ui().TopScreen() == "Popup") Tap("OnOkButton");
    Tap("OnSkipRewardButton");
    ReachStage(4);
    EXPECT_EQ(Coins(), kPurse + kTwoSetsCoins) << outcome;
    Quit();
    std::filesystem::remove_all(data.Path() / "cloud");  // Or the backup would undo the next round's set-up.
  }
  log.errors.clear();
}

TEST_F(WinningTest, AGameKilledOnTheWinScreenHasTheStagesCoinsAtTheNextLaunchOnce) {
  const std::pair<const char*, std::function<void()>> kills[] = {
      {"before any tap", [] {}},
      {"while the bonus's advertisement shows", [this] { Tap("MoreReward"); }},
      {"after the screen paid", [this] { Tap("OnSkipRewardButton"); }},
  };
  for (const auto& [moment, act] : kills) {
    Win();
    ASSERT_TRUE(Ui().Shows("+8"));
    act();
    Wait(0.5);
    Quit();  // As a kill: the screen credits nothing more.
    // The first launch shows that the coins are there, whether the screen or the launch paid them,
    // and the second that they are not paid twice.
    for (int launch = 0; launch < 2; ++launch) {
      LaunchToHome();
      EXPECT_EQ(Coins(), kPurse + kTwoSetsCoins) << moment << ", launch " << launch;
      EXPECT_EQ(UserStageProgress::Instance().Data().lastPlayedStageID, 4);
    }
    Quit();
    std::filesystem::remove_all(data.Path() / "cloud");  // Or the backup would undo the next round's set-up.
  }
}

TEST_F(WinningTest, TheCreditReachesStorageInOneCommitWithTheMarkThatItIsPaid) {
  Win();
  // Recording starts after the win, so only what the tap causes is seen. Purse and mark must share
  // a commit, since a kill between two commits could lose the coins or pay them twice.
  const auto commits = RecordCommits();
  Tap("OnSkipRewardButton");
  Wait(0.1);
  EXPECT_THAT(*commits, ElementsAre(ElementsAre(Key("USER_INVENTORY"), Key("USER_STAGE_PROGRESS"))));
  EXPECT_FALSE(UserStageProgress::Instance().Data().winCoinsUnpaid);
}

TEST_F(WinningTest, TheNeedleReadsTheLastAngleStrictlyBelowItAndTheBonusIsRoundedDown) {
  Win();
  SpinLucky& spin = *Screen().spin;
  spin.resultAngles = {{-5, 2}, {5, 3}};
  // At -9 no angle lies below, so the first value stands. Exactly 5 still reads 2, and 5.1 reads
  // 3.
  for (const auto& [angle, value] : {std::pair{-9.0F, 2.0F}, {5.0F, 2.0F}, {5.1F, 3.0F}}) {
    EXPECT_EQ(spin.ValueAt(angle), value) << angle;
  }

  // With a single entry the needle's place no longer matters. The bonus is 8 times 1.7, or 13.6,
  // which pays 13.
  spin.resultAngles = {{0, 1.7F}};
  Tap("MoreReward");
  WatchAd();
  EXPECT_EQ(Coins(), kPurse + 13);
}

// After stage 10 the skip leads to the home screen instead of stage 11.
TEST_F(WinningTest, TheWinThatUnlocksQuestsLeadsHomeForTheirTutorial) {
  Win({.stage = 10});
  Tap("OnSkipRewardButton");
  Reach("Home");
  EXPECT_EQ(Coins(), kPurse + kTwoSetsCoins);
}

TEST_F(WinningTest, AnInterstitialStandsBetweenLaterStages) {
  // Written before the win, which starts the game.
  data.Write("remote-config.json", R"({"time_between_inter_sec": 0})");
  Win({.stage = 5, .stagesPlayed = 20});
  Tap("OnSkipRewardButton");
  ASSERT_TRUE(RunUntil([&] { return Ui().ad == "interstitial"; }));
  Tap("CloseAd");
  ReachStage(6);
}

}  // namespace
}  // namespace shelfwise
