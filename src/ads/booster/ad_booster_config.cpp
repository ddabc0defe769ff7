/*
 * Chooses which ad units of one format a load cycle tries, and in what order. The floor and the
 * ratio set a row of rising targets, and each target takes the nearest unit still left.
 */
#include "ads/booster/ad_booster_config.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace shelfwise {

void AdBoosterConfig::Init() {
  // The units and the format stay.
  min_eCPM = 0;
  numberAdLoad = kDefaultNumberAdLoad;
  eCPM_ratioIncrease = kDefaultRatio;
}

std::vector<AdBoosterInfo> AdBoosterConfig::GetAd2Load() const {
  Log::Info("Config{} min_eCPM: {}Increase Ratio: {}", shelfwise::ToString(adType), min_eCPM, eCPM_ratioIncrease);
  std::vector<AdBoosterInfo> pool = units;
  // A unit exactly at the floor is dropped too.
  std::erase_if(pool, [this](const AdBoosterInfo& unit) { return unit.eCPM <= min_eCPM; });

  std::vector<AdBoosterInfo> picks;
  for (int step = 0; step < numberAdLoad && !pool.empty(); ++step) {
    // The first target is the floor itself, to which the cheapest unit is the nearest.
    const float target = min_eCPM + min_eCPM * ((eCPM_ratioIncrease - 1) * static_cast<float>(step));
    if (step > 0) Log::Info("Target {}", target);
    const auto distance = [target](const AdBoosterInfo& unit) { return std::abs(unit.eCPM - target); };
    // With a floor of 10, a ratio of 1.5 and units at 11, 14, 16 and 21, the targets 10, 15 and 20
    // take 11, 14 (the first of two equally near) and 21.
    picks.push_back(*std::ranges::min_element(pool, {}, distance));
    // Units are equal by name, so entries that share the name leave with it.
    std::erase(pool, picks.back());
  }
  std::ranges::stable_sort(picks, std::ranges::greater(), &AdBoosterInfo::eCPM);
  return picks;
}

std::string AdBoosterConfig::ToString() const {
  return fmt::format("adType : {}, min_eCPM : {}, numberAdLoad : {}", shelfwise::ToString(adType), min_eCPM,
                     numberAdLoad);
}

}  // namespace shelfwise
