/*
 * Builds the analytics events for paid impressions and failed loads. Each ad format has a record
 * with its own event name, filled in by the constructor, and the caller picks the record to pass
 * to `LogAdResponse`.
 */
#include "ads/mediation/tracking_event_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/analytics/firebase_manager.h"
#include "services/screen_time/tracking_data.h"

namespace shelfwise {
namespace {

constexpr double kMicrosPerUnit = 1e6;

std::int32_t TruncateToInt32(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  // `std::clamp` lets NaN through, and casting NaN to an integer is undefined. Other values
  // outside the range are held at the nearest limit.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

TrackingEventUtils::TrackingEventUtils() {
  interstitialPaidEvent.EventName = TrackingData::Value(TrackingConst::paid_ad_interstitial);
  rewardAdPaidEvent.EventName = TrackingData::Value(TrackingConst::paid_ad_rewarded);
  bannerAdPaidEvent.EventName = TrackingData::Value(TrackingConst::paid_ad_banner);
  appOpenAdPaidEvent.EventName = TrackingData::Value(TrackingConst::paid_ad_open_ads);
}

void TrackingEventUtils::LogAdResponse(AdPlacement::Type placement, const SdkAdInfo& info,
                                       const AdTrackingEvent& record) {
  // A revenue of 0.0123456 gives 12345.6 here: `revenue_micro` is cut to 12345, while
  // `revenue_init` keeps the fraction as text.
  const double micros = info.revenue * kMicrosPerUnit;
  const AnalyticsParameters parameters = {
      {"placement_id", placement.ToString()},
      {"ad_unit_id", info.adUnitIdentifier},
      {"precision_type", info.revenuePrecision},
      {"revenue_micro", TruncateToInt32(micros)},
      {"ad_source_id", ""},
      {"ad_source_name", info.networkName},
      {"loading_time", record.TimeData.GetTime()},
      {"revenue_init", fmt::format("{:.15g}", micros)},
      {"revenue_booster_check", "false"},
      {"revenue_source", "Max"},
      {"sdk_type", "default"},
  };
  FirebaseManager::LogEvent(record.EventName, parameters);
}

void TrackingEventUtils::LogAdLoadError(std::string_view message, const std::string& adUnitId,
                                        AdPlacement::Type placement) {
  // Reports the group, not the exact placement: "305" is sent as "300".
  const std::string group = placement.ToString().substr(0, 1) + "00";
  FirebaseManager::LogEvent(
      "ad_error_load", {{"error_reason", std::string(message)}, {"ad_unit_id", adUnitId}, {"placement_id", group}});
}

}  // namespace shelfwise
