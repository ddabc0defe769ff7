/// Shows and pays the authored rewards of quests and of the login circle.
#pragma once

#include <vector>

#include "content/reward_payout_data.h"
#include "playerdata/inventory/item_stack.h"

namespace shelfwise {

class ItemReceivedThumbnail;

/// With the payout's custom icon, when it has one.
void ShowPayout(ItemReceivedThumbnail& thumbnail, const RewardPayoutData& payout);
/// Adds each payout to the inventory, and as much again as a bonus when `doubled`, and saves. Answers what was given. A
/// claim holds a `PreferenceBatch` around this and its own mark, so that both reach storage in one commit.
std::vector<ItemStack> GrantPayouts(const std::vector<RewardPayoutData>& payouts, bool doubled = false);
/// Redraws the coin and life counters, which a grant does not reach by itself.
void UpdateCountersAfterGrant();
void OpenItemReceived(std::vector<ItemStack> stacks);

}  // namespace shelfwise
