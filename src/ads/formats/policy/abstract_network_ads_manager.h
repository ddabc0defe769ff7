/// The one component through which the second ad manager reaches a mediation network.
#pragma once

#include "ads/formats/policy/abstract_banner.h"
#include "ads/formats/policy/abstract_interstitial.h"
#include "ads/formats/policy/abstract_open_ad.h"
#include "ads/formats/policy/abstract_policy_flow.h"
#include "ads/formats/policy/abstract_rewarded.h"

namespace shelfwise {

/// The network's formats, wired by its template.
struct ComponentData {
  Ref<AbstractPolicyFlow> privacyFlow;
  Ref<AbstractBanner> bannerAd;
  Ref<AbstractOpenAd> openAd;
  Ref<AbstractInterstitial> interstitialAd;
  Ref<AbstractRewarded> rewardedAd;
};

/// Requests go straight to the formats in `adComponents`.
class AbstractNetworkAdsManager : public Component {
 public:
  ComponentData adComponents;

  /// Starts the network's SDK, which may never become ready.
  virtual void Initialize() = 0;
  virtual void OpenDebuggerMenu() = 0;

  bool IsInitialized() const { return InitCompleted; }
  void OnInitializeCompleted() { InitCompleted = true; }

 private:
  bool InitCompleted = false;
};

}  // namespace shelfwise
