/*
 * Sells one powerup for coins or for an advertisement. OnActive loads the shop entry that the
 * other methods read, then prices and sets up the offers. A tapped offer is paid for at once, or
 * leads to the shop when the coins fall short. A purchase and a granted advertisement both end in
 * FlyToButtonAndClose.
 */
#include "screens/offers/popup_buy_powerup_controller.h"

#include "ads/facade/ads_utils.h"
#include "board/powerups/interface/powerup_item_claim_fly.h"
#include "board/powerups/interface/powerup_use_button.h"
#include "board/powerups/powerup_manager.h"
#include "content/asset_load_wrapper.h"
#include "content/powerup_data.h"
#include "content/shop/shop_item_data.h"
#include "engine/interface/canvas.h"
#include "engine/interface/image.h"
#include "engine/interface/text.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "playerdata/inventory/user_inventory.h"
#include "screens/offers/buy_powerup_item.h"
#include "screens/shop/shop_popup_controller.h"
#include "screens/stage_tracking.h"
#include "services/analytics/tracking_name.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

constexpr float kSecondsBetweenIcons = 0.2F;

}  // namespace

void PopupBuyPowerupController::OnActive(const std::any& data) {
  const auto* given = std::any_cast<std::string>(&data);
  // The pointer form of any_cast gives null for empty data and for another type, so both fall back
  // to the wand.
  const std::string id = given ? *given : ItemsId::PU_MatchWand;
  _shopItemData = AssetLoadWrapper::LoadShopItemData(id);
  if (!_shopItemData) {
    Log::Error("The shop does not sell '{}'", id);
    // Without a shop entry there is nothing to price, so this leaves before the offers are set up
    // or the show event is logged.
    return Manager::Close(this);
  }

  PresentPowerup();
  for (int units = 1; units <= kOfferCount; ++units) {
    // At 300 coins a unit, the offers cost 300, 600 and 3 * 300 - 200 = 700. The index is the
    // number of units, so slot 0 stays at zero.
    _prices[units] = units * _shopItemData->CoinCost - (units == kOfferCount ? kBulkDiscount : 0);
    _buyPowerupItems[units - 1]->Setup(_shopItemData->Icon, units, _prices[units],
                                       {this, &PopupBuyPowerupController::OnBuyButton});
  }
  LogPopupEvent(TrackingName::PopX_Show, *this);
}

void PopupBuyPowerupController::PresentPowerup() const {
  nameText->SetText(_shopItemData->Title);
  picture->SetPicture(_shopItemData->Icon);
  const PowerupData* powerup = AssetLoadWrapper::LoadPowerupData(_shopItemData->ItemId);
  if (powerup) descriptionText->SetText(powerup->description);
}

void PopupBuyPowerupController::OnBuyButton(BuyPowerupItem& offer) {
  LogPopupEvent(TrackingName::PopX_Btn_Buy_Tap, *this);
  const int price = _prices[offer.ItemAmount()];
  // Exactly the price is enough. With less, the shop is added and this popup is not closed here.
  if (UserInventory::GetCurrencyOwned(CurrencyType::Money) < price) return OpenShop();

  // An offer of 3 units with a RewardCount of 2 gives 6 items.
  const int count = offer.ItemAmount() * _shopItemData->RewardCount;
  {
    const PreferenceBatch coinsAndWhatTheyBuy;
    UserInventory::AddItem(_shopItemData->ItemId, count);
    UserInventory::AddCurrency(CurrencyType::Money, -price);
  }
  AudioManager::Instance().PlaySfx("purchase");
  FlyToButtonAndClose(count);
  LogPopupEvent(TrackingName::PopX_Buy_Done, *this);
}

void PopupBuyPowerupController::OpenShop() const {
  using enum ShopPopupController::SortScenario;
  const std::string& id = _shopItemData->ItemId;
  const bool isBooster = id == ItemsId::PU_Magnet || id == ItemsId::PU_AddShelf || id == ItemsId::PU_MultiplyIncome;
  AudioManager::Instance().PlaySfx("denied");
  Manager::Add(ShopPopupController::SHOPPOPUP_SCENE_NAME,
               ShopPopupController::Context{isBooster ? BuyBooster : BuyPowerup, id});
}

void PopupBuyPowerupController::OnWatchAdsButton() {
  LogPopupEvent(TrackingName::PopX_Btn_WatchAds_Tap, *this);
  AdsUtils::ShowReward(_shopItemData->RewardAdPlacement, {this, &PopupBuyPowerupController::OnAdEnded});
}

void PopupBuyPowerupController::OnAdEnded(bool granted) {
  if (!granted) return;
  UserInventory::AddItem(_shopItemData->ItemId, _shopItemData->RewardCount);
  AudioManager::Instance().PlaySfx("reward");
  FlyToButtonAndClose(_shopItemData->RewardCount);
  LogPopupEvent(TrackingName::PopX_WatchAds_Done, *this);
}

void PopupBuyPowerupController::FlyToButtonAndClose(int count) {
  const PowerupManager* powerups = PowerupManager::Instance();
  const PowerupUseButton* button = powerups ? powerups->GetPowerupUseButton(_shopItemData->ItemId) : nullptr;
  // One icon flies for each item, 0.2 seconds apart: three start at 0, 0.2 and 0.4 seconds. With
  // no powerup manager or no button for this item, the popup just closes.
  for (int i = 0; button && i < count; ++i) {
    // The icons hang on the main controller's canvas and not on this popup's, because the popup is
    // closed right after the loop.
    auto& icon = _itemClaimFly.Instantiate<PowerupItemClaimFly>(&Manager::MainController()->GetCanvas()->Object());
    icon.Setup(_shopItemData->Icon, Vec3(0), button->Object(), static_cast<float>(i) * kSecondsBetweenIcons);
  }
  Manager::Close(this);
}

}  // namespace shelfwise
