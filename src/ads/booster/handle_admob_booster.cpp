/*
 * Turns advertisement events into analytics and attribution reports, through one set of
 * subscriptions per format. Payments from the booster and from the ordinary manager go out under
 * the same event name, told apart by the name and network they carry, so that their eCPMs can be
 * compared. Loads seen by the mediation SDK are logged separately. The subscriptions have no
 * owner.
 */
#include "ads/booster/handle_admob_booster.h"

#include "ads/booster/admob_booster.h"
#include "ads/booster/ads_booster_revenue.h"
#include "ads/formats/core/thread_dispatcher.h"
#include "ads/formats/core/vorel_ads_manager_callbacks.h"
#include "ads/formats/tracking/ads_tracking_names.h"
#include "engine/service.h"
#include "platform/mediation_sdk.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/apps_flyer_wrapper.h"

namespace shelfwise {
namespace {

namespace Param = AdsTrackingParam;

constexpr auto kBoosterSource = "admob_booster";
/// An eCPM is the worth of so many shows.
constexpr double kShowsPerEcpm = 1000;

// The part of the event that both sources share. Micros for one show become an eCPM: with a
// million micros to the unit, 5000 micros give 5000 * 1000 / 1000000 = 5.
AnalyticsParameters PaidParameters(const std::string& name, AdType type, const char* network, double micros) {
  return {{"ad_name", name},
          {Param::ad_format, TrackedName(type)},
          {"ad_network", network},
          {"ecpm", micros * kShowsPerEcpm / kMicrosPerUnit}};
}

// The type chooses only the placement's group code and the event name; all else is alike for both
// formats. The unit id sent is the name of the booster's entry, and the floor goes out as the
// initial revenue.
void LogPaidImpression(AdType type, const std::string& name, const BoosterAdValue& value, double floor) {
  const bool rewarded = type == AdType::Rewarded;
  const AnalyticsParameters parameters = {
      {Param::placement_id, std::string(GroupCode(rewarded ? AdFormat::Rewarded : AdFormat::Interstitial))},
      {Param::ad_unit_id, name},
      {Param::precision_type, value.precision},
      {Param::revenue_micros, value.micros},
      {Param::ad_source_id, "not_defined"},
      {Param::ad_source_name, "not_defined"},
      {Param::loading_time, 0},
      {Param::revenue_init, floor},
      {Param::revenue_source, kBoosterSource},
      {Param::sdk_type, "booster"},
      {Param::revenue_booster_check, "true"},
  };
  FirebaseManager::LogEvent(rewarded ? AdsTrackingName::paid_ad_rewarded : AdsTrackingName::paid_ad_interstitial,
                            parameters);
}

void OnBoosterPaid(AdType type, const std::string& name, const BoosterAdValue& value) {
  // Read when the payment arrives, not when the advertisement was loaded.
  const double floor = AdsBoosterRevenue::Instance().GetMin_eCPM(type);
  const auto micros = static_cast<double>(value.micros);
  AnalyticsParameters paid = PaidParameters(name, type, kBoosterSource, micros);
  // Only booster payments carry the floor, so it is added here and not in the shared parameters.
  paid.push_back({"init_ecpm", floor});
  FirebaseManager::LogEvent("ad_booster_paid", paid);
  FirebaseManager::LogEvent(fmt::format("ad_booster_{}_success", TrackedName(type)));
  AppsFlyerWrapper::TrackRevenueAdmob(micros, "USD", "",
                                      {{Param::ad_unit_id, name}, {Param::precision_type, value.precision}});
  LogPaidImpression(type, name, value, floor);
}

// Silent once the remote settings have switched the booster off. Until then the ordinary payments
// are logged too, with a "default_" name such as the booster's own entries are compared against.
void OnPaidFromVorelAdsManager(AdType type, const AdData& ad) {
  if (!AdsBoosterRevenue::Instance().Active()) return;
  const std::string name = fmt::format("default_{}", TrackedName(type));
  FirebaseManager::LogEvent("ad_booster_paid", PaidParameters(name, type, "default", ad.RevenueMicros));
}

void OnMaxAdEvent(AdType type, const SdkAdEvent& event) {
  // The listener is handed other kinds of event as well.
  if (event.type != SdkAdEvent::Type::Loaded) return;
  FirebaseManager::LogEvent("max_eCPM_loaded",
                            {{Param::ad_format, TrackedName(type)}, {"ecpm", event.info.revenue * kShowsPerEcpm}});
}

void Track(AdType type, AdmobBooster::Event& boosterPaid, VorelAdsManagerCallbacks::Event& managerPaid,
           SdkAdFormat sdkFormat) {
  boosterPaid.Subscribe(kNoOwner, [type](const std::string& name, const BoosterAdEvent& event) {
    OnBoosterPaid(type, name, event.value);
  });
  managerPaid.Subscribe(kNoOwner, [type](const AdData& ad) { OnPaidFromVorelAdsManager(type, ad); });
  const Callback<void(const SdkAdEvent&)> onSdkEvent{kNoOwner,
                                                     [type](const auto& event) { OnMaxAdEvent(type, event); }};
  Service<MediationSdk>().AddAdListener(sdkFormat, ThreadDispatcher::Relay(onSdkEvent));
}

}  // namespace

void HandleAdmobBooster::Initialize() {
  using Hub = VorelAdsManagerCallbacks;
  // Fetched for its effect alone, before Track wraps the SDK listeners in the dispatcher's Relay.
  ThreadDispatcher::Instance();
  Track(AdType::Interstitial, AdmobBooster::OnInterAdPaid(), Hub::Interstitial::OnInterstitialPaidEvent(),
        SdkAdFormat::Interstitial);
  Track(AdType::Rewarded, AdmobBooster::OnRewardAdPaid(), Hub::Rewarded::OnRewardedPaidEvent(), SdkAdFormat::Rewarded);
}

}  // namespace shelfwise
