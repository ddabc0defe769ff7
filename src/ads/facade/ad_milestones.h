/// Counts the advertisements that the player has watched, on either ad manager, and reports them to analytics.
#pragma once

#include <string>

namespace shelfwise::AdMilestones {

// The preferences that hold the totals.
inline constexpr auto InterAdClosedTotal = "InterAdClosedTotal";
inline constexpr auto RewardAdClosedTotal = "RewardAdClosedTotal";

void CountClosedInterstitial();
/// The placement, when one is given, is sent with the count.
void CountCompletedReward(const std::string& placementId = {});

}  // namespace shelfwise::AdMilestones
