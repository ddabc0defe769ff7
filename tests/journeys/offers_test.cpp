/*
 * Covers what the game offers when something runs out: a life when Play is tapped with none left,
 * or a powerup tapped in a stage with none in stock. Each fixture brings the player to the popup
 * with a chosen purse. The tests then pay with coins, fall short and land in the shop, skip or
 * watch an advertisement, or wait for a life to grow back.
 */
#include "tests/support/journey_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;

class OutOfLivesTest : public JourneyTest {
 protected:
  /// Quits a stage on the last life, restarts the game and taps Play.
  void RunOut(int coins) {
    WriteStage(3, TinyBoard::TwoSets);
    StartStage({.coins = coins, .lives = 1});
    Tap("OnSettingButton");
    Tap("OnQuitButton");
    Tap("OnOkButton");
    Reach("Home");
    LaunchToHome();
    Tap("OnPlayButton");
    Reach("PopupOutOfLife");
    ASSERT_EQ(Lives(), 0);
  }

  // RunOut launches the game twice, hence session 2.
  const Json stored{{"stage_id", 3}, {"session_number", 2}};
};

TEST_F(OutOfLivesTest, CoinsBuyOneLifeAndOpenTheStage) {
  RunOut(700);
  DoubleTap("OnBuyButton");
  ReachStage(3);
  for (const char* event : {"PopupOutOfLife_Show", "PopupOutOfLife_Btn_Buy_Tap", "PopupOutOfLife_Buy_Done"}) {
    EXPECT_THAT(Events(event), ElementsAre(stored)) << event;
  }
  LaunchToHome();
  EXPECT_EQ(Lives(), 1);
  // A life costs 300. Charged for both taps, 700 coins would shrink to 100.
  EXPECT_EQ(Coins(), 400);
}

TEST_F(OutOfLivesTest, TooFewCoinsOpenTheShopAndOnlyAWholeAdvertisementEarnsALife) {
  RunOut(299);
  Tap("OnBuyButton");
  Reach("ShopPopup");
  driver->Press(Key::Escape);
  Reach("PopupOutOfLife");

  Tap("OnWatchAdsButton");
  SkipAd();
  EXPECT_EQ(Lives(), 0);
  DoubleTap("OnWatchAdsButton");
  WatchAd();
  // The whole advertisement gives the life and also opens the stage, without another tap on Play.
  ReachStage(3);
  EXPECT_THAT(Events("PopupOutOfLife_WatchAds_Done"), ElementsAre(stored));
  EXPECT_EQ(Count("PopupOutOfLife_Buy_Done"), 0);
  LaunchToHome();
  EXPECT_EQ(Lives(), 1);
  EXPECT_EQ(Coins(), 299);
}

TEST_F(OutOfLivesTest, ALifeGrowsBackWhileTheGameIsClosed) {
  RunOut(0);
  // 29 minutes are not enough; the minute added after Quit makes it 30, and the life is back.
  driver->Skip(29 * 60);
  LaunchToHome();
  EXPECT_EQ(Lives(), 0);

  Quit();
  *options.game.player.wallClockStart += std::chrono::minutes(1);
  LaunchToHome();
  Tap("OnPlayButton");
  ReachStage(3);
  EXPECT_EQ(Lives(), 1);
}

class BuyPowerupTest : public JourneyTest {
 protected:
  // With no shuffle in stock, tapping it opens the offer instead of using one.
  void OpenOffer(int coins) {
    WriteStage(5, TinyBoard::TwoSets);
    StartStage({.stage = 5, .coins = coins, .items = {{"shuffle", 0}}});
    Tap("shuffle");
    Reach("PopupBuyPowerup");
  }
};

TEST_F(BuyPowerupTest, ThreeCostTwoHundredLess) {
  OpenOffer(3000);
  EXPECT_EQ(Clock::TimeScale(), 0);
  DoubleTap("Buy3");
  Reach("GameSort");
  Wait(1.5);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_THAT(Events("PopupBuyPowerup_Buy_Done"), ElementsAre(Json{{"stage_id", 5}, {"session_number", 1}}));
  LaunchToHome();
  EXPECT_EQ(Owned("shuffle"), 3);
  // Three cost 1300, leaving 1700, which would have covered a second charge.
  EXPECT_EQ(Coins(), 3000 - (3 * 500 - 200));
}

TEST_F(BuyPowerupTest, TooFewCoinsOpenTheShopAndAnAdvertisementEarnsOne) {
  OpenOffer(999);
  Tap("Buy2");
  Reach("ShopPopup");
  driver->Press(Key::Escape);
  Reach("PopupBuyPowerup");
  Tap("OnWatchAdsButton");
  SkipAd();
  // After a skipped advertisement the popup is still open and game time still stands.
  EXPECT_EQ(Clock::TimeScale(), 0);

  Tap("OnWatchAdsButton");
  WatchAd();
  Reach("GameSort");
  EXPECT_EQ(Count("PopupBuyPowerup_Buy_Done"), 0);
  EXPECT_EQ(Count("PopupBuyPowerup_WatchAds_Done"), 1);
  EXPECT_EQ(Owned("shuffle"), 1);
  EXPECT_EQ(Coins(), 999);
}

}  // namespace
}  // namespace shelfwise
