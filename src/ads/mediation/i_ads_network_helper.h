/// What the in-house manager asks of an ad network's adapter.
#pragma once

#include "ads/mediation/ad_placement.h"
#include "ads/mediation/banner_transform.h"
#include "ads/mediation/reward_result.h"
#include "engine/callback.h"
#include "engine/component.h"

namespace shelfwise {

using BoolDelegate = Callback<void(bool)>;
using InterstitialDelegate = Callback<void(bool success)>;
using RewardDelegate = Callback<void(const RewardResult&)>;

/// Every callback runs on the main thread, perhaps inside the call. A banner's runs at each of its loads; the others
/// run once.
class IAdsNetworkHelper : public Component {
 public:
  void ShowBanner(AdPlacement::Type placement, InterstitialDelegate onAdLoaded) {
    ShowBanner(placement, BannerTransform::defaultValue, std::move(onAdLoaded));
  }
  virtual void ShowBanner(AdPlacement::Type placement, BannerTransform bannerTransform,
                          InterstitialDelegate onAdLoaded) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void ShowInterstitial(AdPlacement::Type placement, InterstitialDelegate onAdClosed) = 0;
  virtual void RequestInterstitialNoShow(AdPlacement::Type placement, InterstitialDelegate onAdLoaded,
                                         bool showLoading) = 0;

  virtual void RequestInterstitialRewardedNoShow(AdPlacement::Type placement, RewardDelegate onAdLoaded) = 0;
  virtual void ShowInterstitialRewarded(AdPlacement::Type placement, RewardDelegate onAdClosed) = 0;

  /// Loads if need be, then shows.
  virtual void Reward(AdPlacement::Type placement, RewardDelegate onFinish) = 0;
  /// Only loads.
  virtual void RequestRewardAd(AdPlacement::Type placement, RewardDelegate onFinish) = 0;

  /// `Finished` means ready.
  virtual void RequestAppOpenAd(AdPlacement::Type placement, RewardDelegate onAdLoaded) = 0;
  virtual void ShowAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdClosed) = 0;
};

}  // namespace shelfwise
