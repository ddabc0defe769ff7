/*
 * Runs the prompt that revives with a powerup. `ChooseOffer` settles on one of three offers and
 * `ShowOffer` displays it; the choice is held in `_powerupToUse` and `_powerupPrice`. Buying or
 * watching the advertisement first puts the powerup into the inventory, and the revival itself
 * waits for `OnHidden`.
 */
#include "screens/revive/revive_prompt_controller.h"

#include "ads/facade/ads_utils.h"
#include "board/events/game_event.h"
#include "engine/interface/text.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/progress/user_stage_progress.h"
#include "screens/stage_tracking.h"
#include "services/analytics/tracking_name.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

/// The owned powerups that may revive, in the order of preference, and the first stage at which they may.
constexpr std::string_view kRevivingPowerups[] = {ItemsId::PU_Shuffle};
constexpr int kFirstStageForOwnedPowerups = 4;

std::optional<std::string> FindOwnedPowerup() {
  // Before that stage an owned powerup is passed over, and the player gets the offer for coins or
  // the advertisement.
  if (UserStageProgress::Instance().Data().lastPlayedStageID < kFirstStageForOwnedPowerups) return std::nullopt;
  for (const std::string_view id : kRevivingPowerups) {
    if (UserInventory::GetItemOwnedAmount(id) >= 1) return std::string(id);
  }
  return std::nullopt;
}

}  // namespace

void RevivePromptController::OnActive(const std::any& data) {
  RevivePromptBase::OnActive(data);
  _powerupToButtonMap = {{ItemsId::PU_MatchWand, wandButton},
                         {ItemsId::PU_Shuffle, shuffleButton},
                         {ItemsId::PU_CloneSwap, transformButton}};
  ChooseOffer();
  LogPopupEvent(TrackingName::PopX_Show, *this);
}

// An owned powerup comes first, then one for coins, then the advertisement. Without a usable
// shuffle, 800 coins lead to the purchase and 799 to the advertisement, for which both members
// stay empty.
void RevivePromptController::ChooseOffer() {
  _powerupToUse = FindOwnedPowerup();
  // This runs again on each refocus, so a price from the previous choice must not linger.
  _powerupPrice.reset();
  if (!_powerupToUse && UserInventory::GetCurrencyOwned(CurrencyType::Money) >= _reviveCoinCost) {
    _powerupToUse = adPowerup;
    _powerupPrice = _reviveCoinCost;
  }
  ShowOffer();
}

void RevivePromptController::ShowOffer() const {
  // An empty optional equals no id, so the advertisement's offer hides all the buttons in the map.
  for (const auto& [id, button] : _powerupToButtonMap) button->SetActive(id == _powerupToUse);
  watchAdButton->SetActive(!_powerupToUse);
  for (const auto& part : priceTag) part->SetActive(_powerupPrice.has_value());

  if (!_powerupToUse) {
    offerText->SetText("Watch a short video for a free one.");
  } else if (_powerupPrice) {
    offerText->SetText("Buy one and carry on.");
  } else {
    offerText->SetText(fmt::format("You have {}.", UserInventory::GetItemOwnedAmount(*_powerupToUse)));
  }
}

void RevivePromptController::OnReviveButton() {
  if (!_powerupToUse) {
    AdsUtils::ShowReward(AdPlacement::Revive_Rewarded_202, {this, &RevivePromptController::OnAdEnded});
    LogTap(TrackingName::Gameplay_Revive2_Watchads_Tap);
    return;
  }
  // An owned powerup has no price and goes straight to closing. It is not taken from the inventory
  // here, but handed to `TriggerRevive` in `OnHidden`.
  if (_powerupPrice) BuyPowerup();
  Manager::Close(this);
  LogTap(TrackingName::Gameplay_Revive1_Power_Tap);
}

// Needs both the price and the powerup to be set, as `ChooseOffer` does for the coin offer.
void RevivePromptController::BuyPowerup() const {
  {
    const PreferenceBatch coinsAndWhatTheyBuy;
    UserInventory::AddCurrency(CurrencyType::Money, -*_powerupPrice);
    UserInventory::AddItem(*_powerupToUse, 1);
  }
  AudioManager::Instance().PlaySfx("purchase");
  Log::Info("Used {0} money to buy {1}", *_powerupPrice, *_powerupToUse);
  LogPopupEvent(TrackingName::PopX_Buy_Done, *this);
}

void RevivePromptController::OnAdEnded(bool granted) {
  if (!granted) return;
  // Set before closing, because `OnHidden` revives only with a powerup chosen.
  _powerupToUse = adPowerup;
  UserInventory::AddItem(adPowerup, 1);
  Manager::Close(this);
  LogPopupEvent(TrackingName::PopX_WatchAds_Done, *this);
}

void RevivePromptController::OnGiveUpButton() {
  _powerupToUse.reset();
  RevivePromptBase::OnGiveUpButton();
  // `_powerupToUse` has just been cleared, so the button still tells which offer the player turned
  // down.
  LogTap(watchAdButton->ActiveSelf() ? TrackingName::Gameplay_Revive2_GiveUp_Tap
                                     : TrackingName::Gameplay_Revive1_GiveUp_Tap);
}

void RevivePromptController::OnHidden() {
  RevivePromptBase::OnHidden();
  if (!_giveUp && _powerupToUse) GameEvent::TriggerRevive(_powerupToUse);
}

}  // namespace shelfwise
