/*
 * Turns authored payouts into thumbnails, inventory additions and a popup. OpenItemReceived takes
 * the stacks that GrantPayouts answers and only shows them, so the grant has to come first.
 */
#include "screens/rewards/payouts.h"

#include "playerdata/inventory/user_inventory.h"
#include "screens/popups/item_received_controller.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/popups/item_received_thumbnail.h"

namespace shelfwise {

void ShowPayout(ItemReceivedThumbnail& thumbnail, const RewardPayoutData& payout) {
  thumbnail.Setup({payout.Subtype, payout.Quantity});
  if (payout.HasCustomRewardIcon()) thumbnail.SetCustomIcon(payout.CustomRewardIconId);
}

std::vector<ItemStack> GrantPayouts(const std::vector<RewardPayoutData>& payouts, bool doubled) {
  std::vector<ItemStack> stacks;
  for (const RewardPayoutData& payout : payouts) {
    // A payout of 5 that is doubled is listed as 5 with a bonus of 5, and 10 go to the inventory;
    // otherwise the bonus is 0 and 5 go in.
    const int bonus = doubled ? payout.Quantity : 0;
    stacks.push_back({payout.Subtype, payout.Quantity, bonus});
    UserInventory::AddItem(payout.Subtype, payout.Quantity + bonus);
  }
  return stacks;
}

void UpdateCountersAfterGrant() {
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::Money);
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::LifeTicket);
}

void OpenItemReceived(std::vector<ItemStack> stacks) {
  Manager::Add(ItemReceivedController::ITEMRECEIVED_SCENE_NAME,
               ItemReceivedController::Context{{std::move(stacks)}, PopupData(PopupType::OK, "")});
}

}  // namespace shelfwise
