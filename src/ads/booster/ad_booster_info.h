/// An ad unit that the revenue booster may try.
#pragma once

#include <string>
#include <string_view>

namespace shelfwise {

/// The booster serves only `Interstitial` and `Rewarded`.
enum class AdType { None, Banner, OpenAd, Native, Interstitial, Rewarded, InterstitialReward };

std::string_view ToString(AdType type);
/// "inter" or "reward": how the booster's analytics name the format.
inline const char* TrackedName(AdType type) { return type == AdType::Rewarded ? "reward" : "inter"; }

namespace booster {
/// Only `Admob` has a booster network.
enum class AdsNetwork { None = 0, Admob = 3, Max = 5 };
}  // namespace booster

/// One entry of the remote list "ads_booster_info".
struct AdBoosterInfo {
  /// Its identity.
  std::string name;
  AdType adType = AdType::None;
  booster::AdsNetwork network = booster::AdsNetwork::None;
  /// The ad unit.
  std::string id;
  /// What the unit is expected to earn in a thousand shows.
  float eCPM = 0;

  bool operator==(const AdBoosterInfo& other) const { return name == other.name; }
  std::string ToString() const;

  static void Fields(auto& self, auto&& field) {
    field("name", self.name);
    field("adType", self.adType);
    field("network", self.network);
    field("id", self.id);
    field("eCPM", self.eCPM);
  }
};

}  // namespace shelfwise
