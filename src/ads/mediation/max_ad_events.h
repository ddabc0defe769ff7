/// Every event of the mediation SDK as its adapter republishes it: with the placement, and on the main thread.
#pragma once

#include "ads/mediation/ad_placement.h"
#include "engine/signal.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

// One set is shared by all subscribers, through `MAXAdsWrapper::Events()`. The details arrive by
// reference, so a subscriber that needs them after its call has to copy them.
struct MAXAdEvents {
  using RequestEvent = Signal<AdPlacement::Type>;
  using InfoEvent = Signal<AdPlacement::Type, const SdkAdInfo&>;
  using ErrorEvent = Signal<AdPlacement::Type, const SdkError&>;

  // Starts the load timer in `HandleMAXMessage`, which the loaded event stops. The other formats'
  // request events do the same.
  RequestEvent onInterAdRequestedEvent;
  InfoEvent onInterAdLoadedEvent;
  ErrorEvent onInterAdLoadFailedEvent;
  InfoEvent onInterAdDisplayedEvent;
  ErrorEvent onInterAdDisplayFailedEvent;
  InfoEvent onInterAdClickedEvent;
  InfoEvent onInterAdHiddenEvent;
  // The revenue can be negative when the SDK reports an error, so check it before adding it up.
  InfoEvent onInterAdRevenuePaidEvent;
  // Carries text and no `SdkError`, so a handler written for the failure events does not fit it.
  Signal<AdPlacement::Type, const std::string&> onInterAdSelfTimeoutEvent;

  RequestEvent onRewardAdRequestedEvent;
  InfoEvent onRewardAdLoadedEvent;
  ErrorEvent onRewardAdLoadFailedEvent;
  InfoEvent onRewardAdDisplayedEvent;  ///< This adapter does not raise it.
  ErrorEvent onRewardAdDisplayFailedEvent;
  InfoEvent onRewardAdClickedEvent;
  InfoEvent onRewardAdHiddenEvent;
  InfoEvent onRewardAdReceivedRewardEvent;
  InfoEvent onRewardAdRevenuePaidEvent;

  RequestEvent onBannerAdRequestedEvent;
  InfoEvent onBannerAdLoadedEvent;
  ErrorEvent onBannerAdLoadFailedEvent;
  InfoEvent onBannerAdClickedEvent;
  InfoEvent onBannerAdRevenuePaidEvent;
  InfoEvent onBannerAdExpandedEvent;
  InfoEvent onBannerAdCollapsedEvent;

  RequestEvent onAOAdRequestedEvent;
  InfoEvent onAOAdLoadedEvent;
  ErrorEvent onAOAdLoadFailedEvent;
  InfoEvent onAOAdDisplayEvent;
  ErrorEvent onAOAdDisplayFailedEvent;
  InfoEvent onAOAdClickedEvent;
  InfoEvent onAOAdHiddenEvent;
  InfoEvent onAOAdRevenuePaidEvent;
};

}  // namespace shelfwise
