/*
 * Subscribes analytics to the ad manager's events and turns the advertisement records they carry
 * into log calls. Failures, clicks and completed rewards go to Firebase alone. A paid event takes
 * a longer path: the format's own event is logged first, then, unless the amount is negative, an
 * extra impression for mediation revenue and a report to AppsFlyer. Paid interstitials and
 * rewarded advertisements also advance the milestone counts.
 */
#include "ads/formats/tracking/handle_vorel_ads_manager_tracking_event.h"

#include "ads/facade/ad_milestones.h"
#include "ads/formats/core/vorel_ads_manager_callbacks.h"
#include "ads/formats/tracking/ads_tracking_names.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/apps_flyer_wrapper.h"
#include "toolkit/utils/utf8.h"

namespace shelfwise {
namespace {

namespace Name = AdsTrackingName;
namespace Param = AdsTrackingParam;

// Firebase accepts at most 100 characters in the value of an event parameter.
constexpr std::size_t kLongestReason = 100;
constexpr auto kCurrency = "USD";

// These spellings serve the click event alone; `ad_impression` takes its format from `ToString`,
// so the two need not match. Both kinds of banner share one name, and an unlisted format is
// reported as an empty string.
const char* NameInClicks(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
    case AdFormat::CollasibleBanner:
      return "banner";
    case AdFormat::OpenAd:
      return "open_ad";
    case AdFormat::Native:
      return "native";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::InterstitialReward:
      return "interstitial_rewarded";
    default:
      return "";
  }
}

std::string ReasonOf(const AdData& ad) {
  return HandleVorelAdsManagerTrackingEvent::LimitStringLength(ad.ErrorReason, kLongestReason);
}

void LogFailure(const char* event, const AdData& ad, const std::string& placementID) {
  FirebaseManager::LogEvent(
      event, {{Param::error_reason, ReasonOf(ad)}, {Param::ad_unit_id, ad.AdID}, {Param::placement_id, placementID}});
}

void OnAdErrorLoadEvent(const AdData& ad) {
  // A failed load is filed under the format's group code; the placement of the request is used
  // only when the format has no such code.
  std::string placementID(GroupCode(ad.AdFormat));
  if (placementID.empty()) placementID = ad.PlacementID;
  LogFailure(Name::ad_error_load, ad, placementID);
  Log::Warning("Load Reward error {} {}", placementID, ReasonOf(ad));
}

void OnAdErrorShowEvent(const AdData& ad) { LogFailure(Name::ad_error_show, ad, ad.PlacementID); }

void OnAdClickCustomEvent(const AdData& ad) {
  const char* format = NameInClicks(ad.AdFormat);
  FirebaseManager::LogEvent(
      Name::ad_click_custom,
      {{Param::ad_unit_id, ad.AdID}, {Param::placement_id, ad.PlacementID}, {Param::ad_format, format}});
}

void OnAdRewardCompletionEvent(const AdData& ad) {
  FirebaseManager::LogEvent(Name::ad_reward_completion,
                            {{Param::ad_unit_id, ad.AdID}, {Param::placement_id, ad.PlacementID}});
}

void LogRevenuePaidEventToAppsFlyer(const AdData& ad) {
  // The attribution reports are grouped by placement, under the key of the ad unit.
  const AttributionParameters extra = {{Param::ad_unit_id, ad.PlacementID}, {Param::precision_type, ad.PrecisionType}};
  // The two calls take different units: the mediation's revenue is converted to whole currency
  // units, while the other keeps micros. Swapping them would misstate the amount by the factor
  // `kMicrosPerUnit`.
  if (ad.RevenueSource == AdData::kMediationSource) {
    AppsFlyerWrapper::TrackRevenueMAX(ad.RevenueMicros / kMicrosPerUnit, kCurrency, "", extra);
  } else {
    AppsFlyerWrapper::TrackRevenueAdmob(ad.RevenueMicros, kCurrency, "", extra);
  }
}

void LogRevenuePaidEventToFirebase(const AdData& ad) {
  // A negative amount marks an error, so neither the impression nor the AppsFlyer report is sent.
  // The format's paid event has already been logged by then. Zero passes as a real amount.
  if (ad.RevenueMicros < 0) {
    return Log::Error("MAX Ad revenue for placement {} returned {} due to an error.", ad.PlacementID, ad.RevenueMicros);
  }
  if (ad.RevenueSource == AdData::kMediationSource) {
    const AnalyticsParameters impression = {
        {"ad_platform", "AppLovin"},
        {"ad_source", ad.AdSourceName},
        {"ad_unit_name", ad.AdSourceID},
        {Param::ad_format, std::string(ToString(ad.AdFormat))},
        {"value", ad.RevenueMicros / kMicrosPerUnit},
        {"currency", kCurrency},
    };
    FirebaseManager::LogEvent(Name::ad_impression, impression);
  }
  LogRevenuePaidEventToAppsFlyer(ad);
}

void LogAdPaidEvent(const AdData& ad, const char* event) {
  const AnalyticsParameters parameters = {
      {Param::placement_id, ad.PlacementID},
      {Param::ad_unit_id, ad.AdID},
      {Param::precision_type, ad.PrecisionType},
      {Param::revenue_micros, ad.RevenueMicros},
      {Param::ad_source_id, ad.AdSourceID},
      {Param::ad_source_name, ad.AdSourceName},
      {Param::loading_time, ad.LoadTime},
      {Param::revenue_init, ad.RevenueInitMicros},
      {Param::revenue_source, ad.RevenueSource},
      {Param::sdk_type, ad.SdkType},
      {Param::revenue_booster_check, ad.RevenueBoosterCheck},
  };
  // Logged before the amount is examined, so this event is sent for a negative amount too.
  FirebaseManager::LogEvent(event, parameters);
  LogRevenuePaidEventToFirebase(ad);
}

// Connects the four events that the tracked formats share. Only the paid event's name differs
// between formats, so it is captured by that handler, while the others read what they need from
// the record.
void Track(AdFormat format, const char* paidEvent) {
  const auto on = [format](AdHappening happening, auto handler) {
    // Having no owner, the subscription is not tied to the life of any object. A second call for
    // the same format would add a second set of handlers and log its events twice.
    VorelAdsManagerCallbacks::Of(format, happening).Subscribe(kNoOwner, handler);
  };
  on(AdHappening::LoadFailed, &OnAdErrorLoadEvent);
  on(AdHappening::DisplayFailed, &OnAdErrorShowEvent);
  on(AdHappening::Clicked, &OnAdClickCustomEvent);
  on(AdHappening::Paid, [paidEvent](const AdData& ad) { LogAdPaidEvent(ad, paidEvent); });
}

}  // namespace

void HandleVorelAdsManagerTrackingEvent::Initialize() {
  using Hub = VorelAdsManagerCallbacks;
  Track(AdFormat::Banner, Name::paid_ad_banner);
  Track(AdFormat::OpenAd, Name::paid_ad_open_ads);
  Track(AdFormat::Interstitial, Name::paid_ad_interstitial);
  Track(AdFormat::Rewarded, Name::paid_ad_rewarded);
  // The milestone advances on the paid report, not on the close, so an interstitial for which no
  // revenue is reported is not counted.
  Hub::Interstitial::OnInterstitialPaidEvent().Subscribe(
      kNoOwner, [](const AdData&) { AdMilestones::CountClosedInterstitial(); });
  Hub::Rewarded::OnRewardedPaidEvent().Subscribe(kNoOwner, [](const AdData&) { AdMilestones::CountCompletedReward(); });
  Hub::Rewarded::OnRewardedCompleteEvent().Subscribe(kNoOwner, &OnAdRewardCompletionEvent);
}

void HandleVorelAdsManagerTrackingEvent::OnNativeAdPaid(const AdData& ad) { LogAdPaidEvent(ad, Name::paid_ad_native); }

std::string HandleVorelAdsManagerTrackingEvent::LimitStringLength(std::string_view text, std::size_t limit) {
  // With a limit of 100, a text of 100 characters stays whole and one of 101 comes back with 99.
  // The count is of characters, not bytes, so a multi-byte character is not cut in half.
  return std::string(CountCharacters(text) <= limit ? text : FirstCharacters(text, limit - 1));
}

}  // namespace shelfwise
