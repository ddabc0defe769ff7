/// The load-time record of each ad format, and the two analytics events with long parameter lists.
#pragma once

#include <string_view>

#include "ads/mediation/ad_placement.h"
#include "platform/mediation_sdk.h"
#include "services/screen_time/tracking_event.h"

namespace shelfwise {

class TrackingEventUtils {
 public:
  TrackingEventUtils();

  AdTrackingEvent interstitialPaidEvent;
  AdTrackingEvent rewardAdPaidEvent;
  AdTrackingEvent bannerAdPaidEvent;
  AdTrackingEvent appOpenAdPaidEvent;

  static void LogAdResponse(AdPlacement::Type placement, const SdkAdInfo& info, const AdTrackingEvent& record);
  static void LogAdLoadError(std::string_view message, const std::string& adUnitId, AdPlacement::Type placement);
};

}  // namespace shelfwise
