/*
 * Keeps two running totals in the preferences and reports each new total to analytics. The totals
 * 5, 10, 15 and 20 send a further event first, with the number in its name.
 */
#include "ads/facade/ad_milestones.h"

#include "engine/preferences.h"
#include "playerdata/saturating_add.h"
#include "services/analytics/firebase_manager.h"

namespace shelfwise::AdMilestones {
namespace {

constexpr int kMilestoneStep = 5;
constexpr int kLastMilestone = 20;

// The new total is saved before it is reported, and at the top of the int range it stays there
// instead of wrapping.
int CountOneMore(const char* key) {
  const int total = SaturatingAdd(Preferences::GetInt(key), 1);
  Preferences::SetInt(key, total);
  Preferences::Save();
  return total;
}

// 15 passes, 7 leaves a remainder of 2, and 25 is past the last milestone.
bool IsMilestone(int total) { return total <= kLastMilestone && total % kMilestoneStep == 0; }

}  // namespace

void CountClosedInterstitial() {
  const int total = CountOneMore(InterAdClosedTotal);
  if (IsMilestone(total)) FirebaseManager::LogEvent(fmt::format("Camp_InterClose_{}", total));
  FirebaseManager::LogEvent("InterClose", "count", std::to_string(total));
}

void CountCompletedReward(const std::string& placementId) {
  const int total = CountOneMore(RewardAdClosedTotal);
  if (IsMilestone(total)) {
    Log::Info("adCount: {} True", total);
    FirebaseManager::LogEvent(fmt::format("Camp_RewardedComplete_{}", total));
  }
  AnalyticsParameters parameters = {{"count", std::to_string(total)}};
  if (!placementId.empty()) parameters.push_back({"placement_id", placementId});
  FirebaseManager::LogEvent("RewardedComplete", parameters);
}

}  // namespace shelfwise::AdMilestones
