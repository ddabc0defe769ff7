/// Shows and pays the authored rewards of quests and of the login circle.
#pragma once

#include <vector>

#include "content/reward_payout_data.h"
#include "playerdata/inventory/item_stack.h"

namespace shelfwise {

class ItemReceivedThumbnail;

/// With the payout's custom icon, when it has one.
void ShowPayout(ItemReceivedThumbnail& thumbnail, const RewardPayoutData& payout);
/// Adds each payout to the inventory, and as much again as a bonus when `doubled`. Answers what was given. In memory
/// only: the claim stores it in one commit with its own mark (`UserQuest::OnQuestRewardPaid`, `OnLoginRewardPaid`).
std::vector<ItemStack> GrantPayouts(const std::vector<RewardPayoutData>& payouts, bool doubled = false);
/// Redraws the coin and life counters, which a grant does not reach by itself.
void UpdateCountersAfterGrant();
void OpenItemReceived(std::vector<ItemStack> stacks);

}  // namespace shelfwise
