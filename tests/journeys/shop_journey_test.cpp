/*
 * Buys goods and skins through the shop tab, the skin tab and the shop popup, and checks what is
 * charged, granted, worn and logged. The helpers write the offers and skins a test needs before
 * OpenTab stores the player, launches and opens a tab. Double taps guard against paying twice, and
 * restarts show that a purchase was stored.
 */
#include "content/asset_load_wrapper.h"
#include "content/shop/shop_item_data.h"
#include "content/shop/skin_data.h"
#include "playerdata/skins/user_skin_inventory.h"
#include "screens/shop/shop_popup_controller.h"
#include "tests/support/journey_test.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

struct ShopJourney : JourneyTest {
  // The tests pass negative orders to bring their skins to the front, where a tap on a button name
  // shared by several entries finds them.
  void WriteSkin(const std::string& id, int order, ClaimType claim) {
    const Json skin{{"Order", order}, {"ClaimType", claim}, {"Price", 500}};
    assets.Write("SkinData/" + id + ".json", skin.dump());
  }
  void WriteLifeOffer(const std::string& itemId, int count) {
    // Overwrites the offer of the same name at a price of 100, so the cases can vary the item and
    // the count.
    const Json offer{{"PayoutType", 1}, {"ItemId", itemId}, {"CoinCost", 100}, {"RewardCount", count}};
    assets.Write("ShopData/life_ticket.json", offer.dump());
  }
  void OpenTab(const char* tab, const ReturningPlayer& player) {
    StorePlayer(player);
    LaunchToHome();
    Tap(tab);
    Wait(1.5);
  }
  static std::string SkinInUse() { return UserSkinInventory::GetSkinDataUsing()->GetId(); }
};

TEST_F(ShopJourney, APurchaseChargesOnceAndLasts) {
  OpenTab("ShopTab", {.coins = 1000, .lives = 2});
  DoubleTap("OnClickBuyItem");
  EXPECT_TRUE(Ui().Shows("+1"));
  LaunchToHome();
  // The price comes from the content itself, so the test survives a change of price.
  EXPECT_EQ(Coins(), 1000 - AssetLoadWrapper::LoadShopItemData("life_ticket")->CoinCost);
  EXPECT_EQ(Lives(), 3);
  EXPECT_EQ(Count("Shop_life_ticket_Buy_Done"), 1);
}

TEST_F(ShopJourney, APurchaseThatGrantsNothingReportsNothing) {
  const struct {
    const char* itemId;
    int count;
    // The first player is one coin short of 100. The other two have enough with 250, so there the
    // count of 3 or the item "star" must be what stops the sale.
    int coins;
  } cases[] = {{"life_ticket", 1, 99}, {"life_ticket", 3, 250}, {"star", 1, 250}};
  for (const auto& [itemId, count, coins] : cases) {
    // The game is closed before its offer file is replaced.
    Quit();
    WriteLifeOffer(itemId, count);
    OpenTab("ShopTab", {.coins = coins, .lives = 2});
    Tap("OnClickBuyItem");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Lives(), 2);
    EXPECT_FALSE(Ui().Shows("+1"));
    EXPECT_EQ(Count(fmt::format("Shop_{}_Buy_Done", itemId)), 0);
  }
}

TEST_F(ShopJourney, ThePopupPutsTheScenariosEntriesFirstAndTheRestBehindSeeMore) {
  StorePlayer({.coins = 5000, .items = {{"magnet", 0}}});
  LaunchToHome();
  Manager::Add("ShopPopup", ShopPopupController::Context{ShopPopupController::SortScenario::BuyBooster, "magnet"});
  Reach("ShopPopup");
  // Several entries share this button name; the magnet is the one bought because the scenario puts
  // it first.
  Tap("OnClickBuyItem");
  EXPECT_EQ(Owned("magnet"), 1);
  EXPECT_EQ(Events("Popup_Shop_Show").at(0).at("context"), "magnet");

  const std::string life = AssetLoadWrapper::LoadShopItemData("life_ticket")->Title;
  EXPECT_FALSE(Ui().Shows(life));
  Tap("OnSeeMoreButton");
  Wait(0.1);
  EXPECT_TRUE(Ui().Shows(life));
}

TEST_F(ShopJourney, ALockedSkinIsOnlyPreviewedUntilItIsBought) {
  WriteSkin("skin_paid", -1, ClaimType::Money);
  OpenTab("SkinTab", {.coins = 500});
  Tap("OnSelectButton");
  // Selecting a skin that is not owned leaves the worn one in use.
  EXPECT_EQ(SkinInUse(), "skin_1");

  DoubleTap("OnBuyButton");
  LaunchToHome();
  EXPECT_EQ(SkinInUse(), "skin_paid");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Count("skin_paid_Buy"), 1);
}

TEST_F(ShopJourney, AFreeSkinIsWornAtOnceAndAnotherAfterTwoWholeAdvertisements) {
  WriteSkin("skin_free", -2, ClaimType::Free);
  WriteSkin("skin_earned", -1, ClaimType::RewardedAd);
  OpenTab("SkinTab", {});
  Tap("OnSelectButton");
  EXPECT_EQ(SkinInUse(), "skin_free");

  Tap("OnRewardAdsButton");
  SkipAd();
  Tap("OnRewardAdsButton");
  WatchAd();
  // The skipped advertisement does not count, so the first whole one makes it one of two.
  EXPECT_TRUE(Ui().Shows("(1/2)"));
  EXPECT_EQ(SkinInUse(), "skin_free");
  Tap("OnRewardAdsButton");
  WatchAd();
  // The second whole advertisement unlocks the skin and puts it on at once.
  EXPECT_EQ(SkinInUse(), "skin_earned");
  EXPECT_EQ(Count("skin_earned_Reward"), 2);
}

}  // namespace
}  // namespace shelfwise
