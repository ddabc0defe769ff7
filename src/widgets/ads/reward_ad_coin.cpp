/*
 * Offers a rewarded advertisement and, once the reward is granted, credits the coins before
 * showing them fly, since the flight itself changes no balance.
 */
#include "widgets/ads/reward_ad_coin.h"

#include "ads/facade/ads_utils.h"
#include "playerdata/inventory/user_inventory.h"
#include "widgets/currency/currency_display_anywhere.h"

namespace shelfwise {

void RewardAdCoin::OnWatchRewardAd() {
  AdsUtils::ShowReward(AdPlacement::Unlock_Shelf_Rewarded_208, {this, &RewardAdCoin::OnRewardClaimed});
}

void RewardAdCoin::OnRewardClaimed(bool granted) {
  if (!granted) return;
  // Credited without an announcement, so that the counter can climb as the coins land.
  UserInventory::AddCurrency(CurrencyType::Money, _moneyRewardAmount, false);
  CurrencyDisplayAnywhere::OnGemAcquire(_moneyRewardAmount, Object().Position(), false, CurrencyType::Money);
}

}  // namespace shelfwise
