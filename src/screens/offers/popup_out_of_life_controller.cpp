/*
 * Gives the player a life for coins or for an advertisement, then moves on once. Both buttons do
 * nothing after gotLife is set, which happens in MoveOn; there the context decides between loading
 * the game and closing the popup. After a purchase the load gets an interstitial placement, after
 * a rewarded advertisement it gets none.
 */
#include "screens/offers/popup_out_of_life_controller.h"

#include "ads/facade/ads_utils.h"
#include "content/shop/shop_item_data.h"
#include "playerdata/lives/user_life_ticket.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/shop/shop_popup_controller.h"
#include "screens/stage_tracking.h"
#include "services/analytics/tracking_name.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

void PopupOutOfLifeController::ShowBeforeStage() {
  Manager::Add(POPUPOUTOFLIFE_SCENE_NAME, Context{.OpenGameOnGettingLife = true});
}

void PopupOutOfLifeController::OnActive(const std::any& data) {
  // Missing data, or data of another type, leaves the default context, with which the popup only
  // closes.
  if (const auto* context = std::any_cast<Context>(&data)) _context = *context;
  LogPopupEvent(TrackingName::PopX_Show, *this);
}

void PopupOutOfLifeController::OnBuyButton() {
  if (gotLife) return;
  LogPopupEvent(TrackingName::PopX_Btn_Buy_Tap, *this);
  if (!UserLifeTicket::TryBuyTicket(1)) {
    AudioManager::Instance().PlaySfx("denied");
    // gotLife is still false on this path, so the player can try to buy again after the shop.
    Manager::Add(ShopPopupController::SHOPPOPUP_SCENE_NAME,
                 ShopPopupController::Context{ShopPopupController::SortScenario::Default, _lifeTicketShopData->ItemId});
    return;
  }
  AudioManager::Instance().PlaySfx("purchase");
  MoveOn(true);
  LogPopupEvent(TrackingName::PopX_Buy_Done, *this);
}

void PopupOutOfLifeController::OnWatchAdsButton() {
  if (gotLife) return;
  LogPopupEvent(TrackingName::PopX_Btn_WatchAds_Tap, *this);
  AdsUtils::ShowReward(AdPlacement::MoreLife_Rewarded_203, {this, &PopupOutOfLifeController::OnAdEnded});
}

void PopupOutOfLifeController::OnAdEnded(bool granted) {
  if (!granted) return;
  // A grant that arrives after a purchase still adds its life; MoveOn then returns early.
  UserLifeTicket::AddTicket(1);
  AudioManager::Instance().PlaySfx("reward");
  MoveOn(false);
  LogPopupEvent(TrackingName::PopX_WatchAds_Done, *this);
}

void PopupOutOfLifeController::MoveOn(bool showAd) {
  // The flag is read and set in one step, so a second call neither loads the game nor closes the
  // popup again.
  if (std::exchange(gotLife, true)) return;
  _context.OpenGameOnGettingLife ? LoadGame(showAd) : Manager::Close(this);
}

void PopupOutOfLifeController::LoadGame(bool showAd) {
  std::optional<AdPlacement::Type> placement;
  if (showAd) placement = AdPlacement::Gameplay_Replay_Interstitial_302;
  GameSortController::LoadGameScene(std::nullopt, placement);
}

}  // namespace shelfwise
