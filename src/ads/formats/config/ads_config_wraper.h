/// The ad unit ids that remote configuration puts in place of the shipped ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/formats/core/ad_enums.h"

namespace shelfwise {

/// The remote value "ads_id_config": one id for each format.
struct AdsConfigData {
  static constexpr auto kNotSet = "not_set";

  bool Is_Using_Custom_ID = false;
  std::string Banner = kNotSet;
  std::string CollasibleBanner = kNotSet;
  std::string OpenAd = kNotSet;
  std::string InterstitialSplash = kNotSet;
  std::string Interstitial = kNotSet;
  std::string Rewarded = kNotSet;
  std::string InterstitialReward = kNotSet;
  std::string Native = kNotSet;

  static void Fields(auto& self, auto&& field) {
    field("Is_Using_Custom_ID", self.Is_Using_Custom_ID);
    field("Banner", self.Banner);
    field("CollasibleBanner", self.CollasibleBanner);
    field("OpenAd", self.OpenAd);
    field("InterstitialSplash", self.InterstitialSplash);
    field("Interstitial", self.Interstitial);
    field("Rewarded", self.Rewarded);
    field("InterstitialReward", self.InterstitialReward);
    field("Native", self.Native);
  }
};

/// The remote value "ads_waterfall_config": lists of ids, walked one step for each failed load.
struct AdsWaterfallConfigData {
  bool Is_Using_Waterfall = false;
  std::vector<std::string> OpenAdIDs;
  std::vector<std::string> InterstitialIDs;
  std::vector<std::string> RewardIds;

  static void Fields(auto& self, auto&& field) {
    field("Is_Using_Waterfall", self.Is_Using_Waterfall);
    field("OpenAdIDs", self.OpenAdIDs);
    field("InterstitialIDs", self.InterstitialIDs);
    field("RewardIds", self.RewardIds);
  }
};

/// An empty id means none.
class AdsConfigWraper {
 public:
  /// Reads both remote values. A malformed one leaves its record as it was.
  static void SetUpAdsConfig();
  static void SetUpWaterFall();

  static const AdsConfigData& AdsConfig();
  static const AdsWaterfallConfigData& WaterFallConfigData();
  static bool IsGettingAdIDsFromRmcf() { return AdsConfig().Is_Using_Custom_ID; }
  static bool IsUsingWaterfall() { return WaterFallConfigData().Is_Using_Waterfall; }

  /// The format's custom id, which may be invalid.
  static std::string GetAdID(AdFormat format);
  /// The id for a load that follows so many failed ones; the last of the list serves all further retries.
  static std::string GetWaterfallID(AdFormat format, int retryCount);
  static bool IsIDValid(std::string_view id);
};

}  // namespace shelfwise
