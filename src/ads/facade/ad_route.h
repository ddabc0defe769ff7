/// What the facade needs of an ad manager, once its own gates have passed.
#pragma once

#include <optional>

#include "ads/mediation/ad_placement.h"
#include "engine/callback.h"

namespace shelfwise {

/// Every request calls back exactly once.
class AdRoute {
 public:
  virtual ~AdRoute() = default;

  virtual void ShowReward(AdPlacement::Type placement, Callback<void(bool)> onRewardClaimed) const = 0;
  /// These two are not called while advertisements are removed. The stage gate is theirs to ask.
  virtual void ShowInterstitial(AdPlacement::Type placement, Callback<> action, bool isShowLoading) const = 0;
  /// The facade's overlay is already up.
  virtual void ShowInterstitialBeforeScene(std::optional<AdPlacement::Type> ad, Callback<> loadScene) const = 0;
  virtual void ShowBanner() const = 0;
  virtual void HideBanner() const = 0;
};

}  // namespace shelfwise
