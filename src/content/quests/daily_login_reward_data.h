/// The circle of rewards for coming back each day, from assets/DailyLoginReward.json.
#pragma once

#include <string_view>
#include <vector>

#include "content/reward_payout_data.h"
#include "engine/json.h"

namespace shelfwise {

struct DayData {
  /// The number shown.
  int DayId = 0;
  std::vector<RewardPayoutData> RewardPayouts;

  static void Fields(auto& self, auto&& field) {
    field("DayId", self.DayId);
    field("RewardPayouts", self.RewardPayouts);
  }
};

struct DailyLoginRewardData {
  static constexpr char kPath[] = "DailyLoginReward";
  static constexpr int daysPerCircle = 7;

  std::vector<DayData> DaysData;

  /// Refuses an asset that has not one entry for each day of the circle.
  static DailyLoginRewardData FromJson(const Json& json, std::string_view name);

  static void Fields(auto& self, auto&& field) { field("DaysData", self.DaysData); }
};

}  // namespace shelfwise
