/*
 * Turns ad formats, networks and units into text for the logs.
 */
#include "ads/booster/ad_booster_info.h"

#include <fmt/format.h>

#include <array>

namespace shelfwise {
namespace {

std::string_view NameOf(booster::AdsNetwork network) {
  if (network == booster::AdsNetwork::Admob) return "Admob";
  return network == booster::AdsNetwork::Max ? "Max" : "None";
}

}  // namespace

std::string_view ToString(AdType type) {
  // In the order of the enum, whose value is the index.
  static constexpr std::array kNames = {
      "None", "Banner", "OpenAd", "Native", "Interstitial", "Rewarded", "InterstitialReward"};
  const auto index = static_cast<std::size_t>(type);
  // A value outside the enum, as a remote number may be, reads as "None"; a negative one becomes a
  // huge index and does too.
  return kNames[index < kNames.size() ? index : 0];
}

std::string AdBoosterInfo::ToString() const {
  return fmt::format("{}_{}_{}_{}", name, shelfwise::ToString(adType), NameOf(network), eCPM);
}

}  // namespace shelfwise
