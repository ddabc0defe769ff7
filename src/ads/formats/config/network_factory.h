/// Answers which network runs and which ad unit serves a placement or a format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/formats/core/ad_enums.h"

namespace shelfwise {

class AbstractNetworkAdsManager;

/// A valid custom id from remote configuration goes before the shipped one. An empty id means none.
class NetworkFactory {
 public:
  /// Null, logged, when the settings asset is missing or selects a network that has no manager.
  static AbstractNetworkAdsManager* GetSelectedNetworkAdsManager();
  static AbstractNetworkAdsManager* GetNetworkAdsManager(AdsNetwork network);

  /// None for a placement that the asset does not name.
  static std::string GetNetWorkAdID(std::string_view placementID);
  /// The format's first id.
  static std::string GetFormatID(AdFormat format);
  static std::string GetInterstitialID() { return GetFormatID(AdFormat::Interstitial); }
  static std::string GetOpenAdID() { return GetFormatID(AdFormat::OpenAd); }
  static std::vector<std::string> GetRewardedAdIDs();
};

}  // namespace shelfwise
