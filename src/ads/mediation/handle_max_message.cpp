/*
 * Subscribes to the adapter's events and turns them into log lines, analytics events and revenue
 * reports. Each format has a timing record, which starts at the request, stops at the load and
 * goes out with each paid impression. The subscriptions hold references to these records, so the
 * records have to live as long as the events do. `Initialize` has no guard of its own: a second
 * call would subscribe the handlers again and report the same revenue twice.
 */
#include "ads/mediation/handle_max_message.h"

#include <algorithm>
#include <cctype>

#include "ads/facade/handle_ads_manager_message.h"
#include "ads/mediation/max_ad_id.h"
#include "ads/mediation/max_ads_wrapper.h"
#include "ads/mediation/tracking_event_utils.h"
#include "engine/service.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/apps_flyer_wrapper.h"
#include "toolkit/utils/utf8.h"

namespace shelfwise {
namespace {

constexpr std::size_t kLongestErrorReason = 100;
constexpr auto kCurrency = "USD";

const RunLocal<TrackingEventUtils> trackingEventUtil;

// The `unsigned char` parameter matters, because `std::tolower` is undefined for the negative
// values that a plain `char` can hold.
std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A display failure is only logged, while a load failure also goes to analytics.
void LogDisplayError(AdPlacement::Type placement, const SdkError& error) {
  HandleAdsManagerMessage::LogError(error.message, placement.ToString());
}

void LogLoadError(AdPlacement::Type placement, const SdkError& error) {
  HandleAdsManagerMessage::LogError(error.message, placement.ToString());
  std::string_view reason = error.message;
  // Counts characters and not bytes. A reason of 100 characters passes whole; one of 101 is cut to
  // its first 99.
  if (CountCharacters(reason) > kLongestErrorReason) reason = FirstCharacters(reason, kLongestErrorReason - 1);
  // A placement without a unit is still reported, with an empty ID, where `GetAdID` would throw.
  TrackingEventUtils::LogAdLoadError(reason, MAXAdID::TryGetAdID(placement).value_or(""), placement);
}

void LogDisplayed(AdPlacement::Type placement, const SdkAdInfo& info) {
  Log::Info("MAX Ad displayed. Placement: {} - ID: {}", placement.ToString(), info.adUnitIdentifier);
}

void LogLoaded(AdPlacement::Type placement, const SdkAdInfo& info) {
  Log::Info("MAX Ad loaded. Placement: {} - ID: {}", placement.ToString(), info.adUnitIdentifier);
}

void ReportRevenue(AdPlacement::Type placement, const SdkAdInfo& info) {
  // A negative revenue marks an error, so it must not reach any of the sums below. Zero passes: 0
  // is reported, -1 is only logged.
  if (info.revenue < 0) {
    return Log::Error("MAX Ad revenue for placement {} returned {} due to an error.", placement.ToString(),
                      info.revenue);
  }
  // The reports expect the placement's number under "ad_unit_id" here.
  AppsFlyerWrapper::TrackRevenueMAX(info.revenue, kCurrency, "",
                                    {{"ad_unit_id", placement.ToString()}, {"precision_type", info.revenuePrecision}});
  const AnalyticsParameters impression = {
      {"ad_platform", "AppLovin"},  {"ad_source", info.networkName}, {"ad_unit_name", info.adUnitIdentifier},
      {"ad_format", info.adFormat}, {"value", info.revenue},         {"currency", kCurrency},
  };
  FirebaseManager::LogEvent("ad_impression", impression);
  // The same amount goes out under a second event name, here with the format in lower case, so
  // "BANNER" becomes "banner".
  const AnalyticsParameters revenue = {
      {"value", info.revenue}, {"currency", kCurrency}, {"ad_format", LowerCase(info.adFormat)},
      {"ab_test_name", ""},    {"ab_test_variant", ""},
  };
  Service<Analytics>().LogEvent("ad_revenue_sdk", revenue);
}

/// Times each load of a format, and reports each of its paid impressions.
void Track(AdTrackingEvent& record, MAXAdEvents::RequestEvent& requested, MAXAdEvents::InfoEvent& loaded,
           MAXAdEvents::InfoEvent& paid) {
  // A failed load does not stop the timer; the next request starts it afresh, so the failed
  // attempt adds nothing to the next time.
  requested.Subscribe(kNoOwner, [&record](AdPlacement::Type) { record.TimeData.Restart(); });
  loaded.Subscribe(kNoOwner, [&record](AdPlacement::Type, const SdkAdInfo&) { record.TimeData.Stop(); });
  paid.Subscribe(kNoOwner, [&record](AdPlacement::Type placement, const SdkAdInfo& info) {
    ReportRevenue(placement, info);
    TrackingEventUtils::LogAdResponse(placement, info, record);
  });
}

}  // namespace

void HandleMAXMessage::Initialize() {
  MAXAdEvents& on = MAXAdsWrapper::Events();
  // The lists hold pointers, because the subscriptions must reach the shared events and not copies
  // of them.
  for (auto* event : {&on.onInterAdLoadFailedEvent, &on.onRewardAdLoadFailedEvent, &on.onBannerAdLoadFailedEvent}) {
    event->Subscribe(kNoOwner, &LogLoadError);
  }
  for (auto* event : {&on.onInterAdDisplayFailedEvent, &on.onRewardAdDisplayFailedEvent}) {
    event->Subscribe(kNoOwner, &LogDisplayError);
  }
  for (auto* event : {&on.onInterAdDisplayedEvent, &on.onRewardAdDisplayedEvent, &on.onAOAdDisplayEvent}) {
    event->Subscribe(kNoOwner, &LogDisplayed);
  }
  // Banners have no displayed event, so their load is logged instead.
  on.onBannerAdLoadedEvent.Subscribe(kNoOwner, &LogLoaded);

  TrackingEventUtils& records = *trackingEventUtil;
  Track(records.interstitialPaidEvent, on.onInterAdRequestedEvent, on.onInterAdLoadedEvent,
        on.onInterAdRevenuePaidEvent);
  Track(records.rewardAdPaidEvent, on.onRewardAdRequestedEvent, on.onRewardAdLoadedEvent,
        on.onRewardAdRevenuePaidEvent);
  Track(records.bannerAdPaidEvent, on.onBannerAdRequestedEvent, on.onBannerAdLoadedEvent,
        on.onBannerAdRevenuePaidEvent);
  Track(records.appOpenAdPaidEvent, on.onAOAdRequestedEvent, on.onAOAdLoadedEvent, on.onAOAdRevenuePaidEvent);
}

}  // namespace shelfwise
