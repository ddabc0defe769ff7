/// The booster's ladder for one format: its ad units, the floor they must beat, and which of them a load cycle tries.
#pragma once

#include <string>
#include <vector>

#include "ads/booster/ad_booster_info.h"

namespace shelfwise {

struct AdBoosterConfig {
  static constexpr int kDefaultNumberAdLoad = 5;
  static constexpr float kDefaultRatio = 1.1F;

  AdType adType = AdType::None;
  /// The floor; 0 until it is fixed.
  float min_eCPM = 0;
  /// How many units a load cycle may try.
  int numberAdLoad = kDefaultNumberAdLoad;
  /// Each target lies this share of the floor, less one, above the last.
  float eCPM_ratioIncrease = kDefaultRatio;
  /// Ascending by eCPM.
  std::vector<AdBoosterInfo> units = {};

  /// Back to the default floor, number and ratio.
  void Init();
  /// The cheapest unit above the floor and those nearest to the rising targets, the most expensive first.
  std::vector<AdBoosterInfo> GetAd2Load() const;

  bool operator==(const AdBoosterConfig& other) const { return adType == other.adType; }
  std::string ToString() const;
};

}  // namespace shelfwise
