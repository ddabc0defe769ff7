/*
 * Loses a stage by time, by moves or by a dead end, then takes the ways out: giving up, retrying,
 * or reviving by advertisement, coins or an owned shuffle. Lose brings the game to the revive
 * prompt, the test picks a button, and AwaitRevival waits until the board can be played again.
 * Lives, coins and items are mostly read after a restart, which makes them the stored values.
 */
#include "tests/support/journey_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;

enum class Loss { OutOfTime, OutOfMoves, NoMoveLeft };

class LosingTest : public JourneyTest {
 protected:
  /// Ends with the revive prompt ready.
  void Lose(Loss loss, const ReturningPlayer& player = {}) {
    if (loss == Loss::OutOfTime) WriteStage(player.stage, TinyBoard::TwoSets, 1);
    if (loss == Loss::OutOfMoves) WriteStage(player.stage, TinyBoard::TwoSets, 0, 1);
    if (loss == Loss::NoMoveLeft) WriteStage(player.stage, TinyBoard::DeadEnd);
    StartStage(player);
    if (loss == Loss::OutOfMoves) WasteMove();
    if (loss == Loss::NoMoveLeft) {
      ReachDeadEnd();
      Wait(1);
      Tap("OnConfirmOutOfMove");
    }
    Reach(loss == Loss::NoMoveLeft ? "RevivePrompt" : "ReviveObjectivePrompt");
  }

  void AwaitRevival() {
    // Inside a helper a failed assertion ends the helper alone; the test goes on.
    ASSERT_TRUE(RunUntil([] { return !Board().lost && BoardView::IsIdle(); }));
    EXPECT_EQ(Clock::TimeScale(), 1);
  }
};

class EachLossTest : public LosingTest, public testing::WithParamInterface<Loss> {};

INSTANTIATE_TEST_SUITE_P(, EachLossTest, testing::Values(Loss::OutOfTime, Loss::OutOfMoves, Loss::NoMoveLeft));

TEST_P(EachLossTest, GivingUpCostsOneLifeAndTheLoseScreenNone) {
  Lose(GetParam());
  // The loss by itself is free; the life goes when the player gives up or retries.
  EXPECT_EQ(Lives(), 5);
  driver->Press(Key::Escape);
  DoubleTap("OnGiveUpButton");
  Reach("ResultLose");
  driver->Press(Key::Escape);
  EXPECT_TRUE(Ui().Shows("Level 3"));
  DoubleTap("Retry");
  ReachStage(3);

  // The id is text here and a number in the prompt's own events below. As JSON, "3" and 3 are not
  // equal.
  const Json attempt{{"stage_id", "3"}, {"session_number", 1}};
  for (const char* event : {"Gameplay_Revive2_GiveUp_Tap", "PopLose_Show", "PopLose_Btn_TryAgain_Tap"}) {
    EXPECT_THAT(Events(event), ElementsAre(attempt)) << event;
  }
  LaunchToHome();
  // Giving up cost the one life, and the retry from the lose screen added nothing.
  EXPECT_EQ(Lives(), 4);
}

TEST_P(EachLossTest, RetryingCostsOneLifeAndDealsTheStageAgain) {
  Lose(GetParam());
  DoubleTap("OnRetry");
  ReachStage(3);
  EXPECT_EQ(Board().moves, 0);
  EXPECT_EQ(Count("PopLose_Show"), 0);
  LaunchToHome();
  EXPECT_EQ(Lives(), 4);
}

TEST_F(LosingTest, AnAdvertisementBuysAMinuteButOnlyOnce) {
  Lose(Loss::OutOfTime);
  EXPECT_TRUE(Ui().Shows("+60 seconds"));
  Tap("OnReviveButton");
  SkipAd();
  // A skipped advertisement revives nobody, but leaves the offer open for another try.
  EXPECT_TRUE(Board().lost);

  Tap("OnReviveButton");
  WatchAd();
  AwaitRevival();
  EXPECT_NEAR(Board().secondsLeft.value(), 60, 1);
  EXPECT_EQ(Lives(), 5);

  Wait(60);
  // The second loss goes straight to the lose screen, and the prompt's event is logged once in
  // all.
  Reach("ResultLose");
  Tap("GoHome");
  Reach("Home");
  EXPECT_EQ(Lives(), 4);
  // Counts taps, so the skipped advertisement is included; the event for a finished one comes
  // once.
  EXPECT_EQ(Count("Gameplay_Revive2_Watchads_Tap"), 2);
  EXPECT_EQ(Count("PopLose_Btn_Home_Tap"), 1);
  const Json stored{{"stage_id", 3}, {"session_number", 1}};
  EXPECT_THAT(Events("PopReviveSpecial_Show"), ElementsAre(stored));
  EXPECT_THAT(Events("ReviveObjectivePrompt_WatchAds_Done"), ElementsAre(stored));
}

TEST_F(LosingTest, AnAdvertisementBuysTwentyMovesThatCanWinTheStage) {
  Lose(Loss::OutOfMoves);
  EXPECT_TRUE(Ui().Shows("+20 moves"));
  DoubleTap("OnReviveButton");
  WatchAd();
  AwaitRevival();
  EXPECT_EQ(Board().movesLeft, 20);

  // Brings the duck back from where the wasted move put it, restoring the layout that WinTwoSets
  // plays.
  Play({0, 2}, {2, 1});
  WinTwoSets();
  EXPECT_EQ(Lives(), 5);
}

TEST_F(LosingTest, ADeadEndSpendsAnOwnedShuffleFromStageFourOn) {
  Lose(Loss::NoMoveLeft, {.stage = 4, .coins = 900, .items = {{"shuffle", 1}}});
  DoubleTap("OnReviveButton");
  AwaitRevival();
  EXPECT_EQ(Count("Gameplay_Revive1_Power_Tap"), 1);
  LaunchToHome();
  EXPECT_EQ(Owned("shuffle"), 0);
  // 900 coins would have paid for a shuffle, but from stage 4 on an owned one goes first.
  EXPECT_EQ(Coins(), 900);
}

TEST_F(LosingTest, ADeadEndSellsAShuffleToWhoeverHasEightHundredCoins) {
  Lose(Loss::NoMoveLeft, {.coins = 800, .items = {{"shuffle", 1}}});
  DoubleTap("OnReviveButton");
  AwaitRevival();
  EXPECT_EQ(Count("RevivePrompt_Buy_Done"), 1);
  LaunchToHome();
  // On stage 3 the owned shuffle stays: one is bought for 800 and used up at once, leaving 1 and
  // no coins.
  EXPECT_EQ(Owned("shuffle"), 1);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(LosingTest, TheCoinsForTheShuffleReachTheStoreWithTheShuffle) {
  Lose(Loss::NoMoveLeft, {.coins = 800, .items = {{"shuffle", 1}}});
  // Recording starts after the loss, so the first commit holding the inventory is that of the
  // purchase.
  const auto commits = RecordCommits();
  DoubleTap("OnReviveButton");
  AwaitRevival();
  const auto bought =
      std::ranges::find_if(*commits, [](const auto& commit) { return commit.contains("USER_INVENTORY"); });
  ASSERT_NE(bought, commits->end());
  const Json inventory = Json::parse(std::get<std::string>(*bought->at("USER_INVENTORY"))).at("itemsOwned");
  EXPECT_EQ(inventory.at("money"), 0);
  // One owned and one bought make 2, before the revival spends one.
  EXPECT_EQ(inventory.at("shuffle"), 2) << "killed between the two, the coins would be gone with no shuffle";
}

TEST_F(LosingTest, ADeadEndOffersThePoorAnAdvertisement) {
  Lose(Loss::NoMoveLeft, {.stage = 5, .coins = 799, .items = {{"shuffle", 0}}});
  Tap("OnReviveButton");
  WatchAd();
  AwaitRevival();
  EXPECT_EQ(Count("RevivePrompt_WatchAds_Done"), 1);
  EXPECT_EQ(Owned("shuffle"), 0);
  EXPECT_EQ(Coins(), 799);
}

TEST_F(LosingTest, TheOfferOutlastsARetryThatFoundNoLife) {
  Lose(Loss::NoMoveLeft, {.stage = 5, .lives = 1, .items = {{"shuffle", 1}}});
  Tap("OnRetry");
  ReachStage(5);
  ReachDeadEnd();
  // Unlike in Lose, nothing is confirmed here; the prompt has to come all the same.
  Reach("RevivePrompt");
  Tap("OnRetry");
  Reach("PopupOutOfLife");
  EXPECT_EQ(Lives(), 0);

  Tap("Close");
  Reach("RevivePrompt");
  // Closing the offer of lives returned to the prompt, whose shuffle must still work.
  Tap("OnReviveButton");
  AwaitRevival();
  EXPECT_EQ(Owned("shuffle"), 0);
}

}  // namespace
}  // namespace shelfwise
