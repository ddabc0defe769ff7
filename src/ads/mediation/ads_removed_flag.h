/// The stored state of a player who sees no advertisements but the rewarded ones.
#pragma once

namespace shelfwise {

class AdsRemovedFlag {
 public:
  /// An integer preference: 1 means removed.
  static constexpr auto kPreferenceKey = "ADS_REMOVED";

  static bool CheckNoAds();
  /// Makes the in-house manager ask `CheckNoAds` before each request. Later calls do nothing.
  static void SetupNoAds();
  static void HideBannerOnCheckNoAd();
};

}  // namespace shelfwise
