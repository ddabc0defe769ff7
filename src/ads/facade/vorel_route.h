/// The facade's way through the second ad manager, which asks the revenue booster first.
#pragma once

#include "ads/facade/ad_route.h"

namespace shelfwise {

class VorelRoute : public AdRoute {
 public:
  void ShowReward(AdPlacement::Type placement, Callback<void(bool)> onRewardClaimed) const override;
  void ShowInterstitial(AdPlacement::Type placement, Callback<> action, bool isShowLoading) const override;
  void ShowInterstitialBeforeScene(std::optional<AdPlacement::Type> ad, Callback<> loadScene) const override;
  void ShowBanner() const override;
  void HideBanner() const override;
};

}  // namespace shelfwise
