/*
 * Sends in-app events and advertising revenue to the attribution service. The component whose
 * claim succeeds in Start initializes the service, unless that is left to the caller, and a shared
 * flag then opens the gate that events pass. A revenue report goes to the service as such and,
 * while `logAdRevenueAsEvent` is on, a second time as an in-app event that adds the currency and
 * the amount.
 */
#include "services/attribution/apps_flyer_wrapper.h"

#include "engine/player.h"
#include "engine/service.h"
#include "services/analytics/event_name_rules.h"
#include "services/attribution/uninstall_measurement.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

// The divisor for amounts in millionths: 2500 becomes 0.0025.
constexpr double kMicrosPerUnit = 1'000'000;

struct State {
  Ref<AppsFlyerWrapper> instance;
  bool initialized = false;
  bool logAdRevenueAsEvent = true;
};
const RunLocal<State> state;

std::string_view LogTag(AttributionNotice notice) {
  switch (notice) {
    case AttributionNotice::ConversionData:
      return "didReceiveConversionData";
    case AttributionNotice::ConversionDataFailed:
      return "didReceiveConversionDataWithError";
    case AttributionNotice::AppOpenAttribution:
      return "onAppOpenAttribution";
    case AttributionNotice::AppOpenAttributionFailed:
      return "onAppOpenAttributionFailure";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

// Only logs, where the analytics facade also records a crash report.
void CheckEventNameValid(std::string_view eventName, std::string_view paramName = {}) {
  if (!Player::IsDevelopmentBuild()) return;
  const std::string subject = fmt::format("Event '{}' with param '{}'", eventName, paramName);
  if (IsEitherNameTooLong(eventName, paramName)) {
    Log::Exception(fmt::format("{} exceeds {} characters", subject, kMaxEventNameLength));
  }
  if (IsEitherNameMalformed(eventName, paramName)) Log::Exception(subject + " contains invalid characters");
}

// Fixed notation with seven decimals: 0.0000025 gives "0.0000025", where the default format would
// give "2.5e-06".
std::string RevenueText(double revenue) { return fmt::format("{:.7f}", revenue); }

/// False, logged, when a key is there already.
bool AddParameters(AttributionParameters& parameters, const AttributionParameters& more) {
  for (const auto& pair : more) {
    // `insert` leaves an existing value as it is. Pairs added before the clash stay in
    // `parameters`, so the caller should give up the map on false.
    if (parameters.insert(pair).second) continue;
    Log::Error("The revenue report already has a parameter '{}'", pair.first);
    return false;
  }
  return true;
}

/// False when the caller's parameters clash with the report's own.
bool TrackRevenue(AdRevenueReport report, std::string_view eventName, const AttributionParameters& additionalData) {
  // The report is a copy, so it can be filled in here. For "max" the content type becomes
  // "max_revenue".
  report.parameters = {{"af_quantity", "1"}, {"af_content_type", report.networkName + "_revenue"}};
  // Merged before anything is sent, so a clash with these two keys stops the whole report.
  if (!AddParameters(report.parameters, additionalData)) return false;
  Service<Attribution>().LogAdRevenue(report);
  if (!state->logAdRevenueAsEvent) return true;

  const AttributionParameters amount = {{"af_currency", report.currencyCode},
                                        {AppsFlyerWrapper::REVENUE_PARAM_NAME, RevenueText(report.revenue)}};
  // The currency and amount join after the revenue report has gone, so a clash here holds back
  // only the event. 0.0125 USD adds "af_currency" as "USD" and "revenue" as "0.0125000".
  if (!AddParameters(report.parameters, amount)) return false;
  AppsFlyerWrapper::LogEvent(eventName.empty() ? "show_ad" : eventName, report.parameters);
  return true;
}

}  // namespace

AppsFlyerWrapper* AppsFlyerWrapper::Instance() { return state->instance.Get(); }
bool AppsFlyerWrapper::Initialized() { return state->initialized; }
bool AppsFlyerWrapper::LogAdRevenueAsEvent() { return state->logAdRevenueAsEvent; }
void AppsFlyerWrapper::SetLogAdRevenueAsEvent(bool on) { state->logAdRevenueAsEvent = on; }

void AppsFlyerWrapper::Start() {
  // The claim is tried first, so a component that fails it does not initialize the service again.
  if (ClaimSoleInstance(state->instance, *this) && initializeAutomatically) Initialize();
}

void AppsFlyerWrapper::Initialize() {
  Attribution& service = Service<Attribution>();
  Attribution::Listener listener;
  if (getConversionData) {
    // Holds a reference to the service, so no lookup is needed when a notice arrives. With
    // `getConversionData` off the listener stays empty.
    listener = [&service](AttributionNotice notice, const std::string& text) {
      service.WriteLog(LogTag(notice), text);
    };
  }
  service.SetDebugLogging(Player::IsDevelopmentBuild());
  service.Initialize(devKey, appID, std::move(listener));
  service.SetAdRevenueDebugLogging(Player::IsDevelopmentBuild());
  service.StartAdRevenue();
  service.Start();
  // Calls back at once if analytics readiness is already known, so it comes after the attribution
  // service has started.
  UninstallMeasurement::Init();
  // Set last: until then LogEvent drops what it is given.
  state->initialized = true;
}

void AppsFlyerWrapper::OnApplicationFocus(bool focused) {
  // Runs on losing focus, not on gaining it. Before initialization LogEvent drops the event.
  if (!focused && !eventLogOnAppLoseFocus.empty()) LogEvent(eventLogOnAppLoseFocus);
}

void AppsFlyerWrapper::TrackRevenueMAX(double value, std::string_view currencyCode, std::string_view eventName,
                                       const AttributionParameters& additionalData) {
  const AdRevenueReport report{"max", MediationNetwork::Max, value, std::string(currencyCode), {}};
  if (TrackRevenue(report, eventName, additionalData)) Log::Info("AppsFlyer tracked {} {}", value, currencyCode);
}

void AppsFlyerWrapper::TrackRevenueAdmob(double valueMicros, std::string_view currencyCode, std::string_view eventName,
                                         const AttributionParameters& additionalData) {
  const double revenue = valueMicros / kMicrosPerUnit;
  const AdRevenueReport report{"admob", MediationNetwork::Admob, revenue, std::string(currencyCode), {}};
  if (TrackRevenue(report, eventName, additionalData)) {
    Log::Info("AppsFlyer tracked {} {}", RevenueText(revenue), currencyCode);
  }
}

void AppsFlyerWrapper::LogEvent(std::string_view name) { LogEvent(name, "", ""); }

void AppsFlyerWrapper::LogEvent(std::string_view name, std::string_view paramName, std::string_view value) {
  // Comes before the name check, so a bad name is not reported while events are being dropped.
  if (!Initialized()) return;
  CheckEventNameValid(name, paramName);
  Service<Attribution>().SendEvent(name, {{std::string(paramName), std::string(value)}});
}

void AppsFlyerWrapper::LogEvent(std::string_view name, std::string_view paramName, int value) {
  // Numbers travel as text: 7 becomes "7".
  LogEvent(name, paramName, fmt::to_string(value));
}

void AppsFlyerWrapper::LogEvent(std::string_view name, std::string_view paramName, double value) {
  // Uses the shortest text that reads back as the same number, so 0.5 becomes "0.5", unlike the
  // fixed decimals of revenue.
  LogEvent(name, paramName, fmt::to_string(value));
}

void AppsFlyerWrapper::LogEvent(std::string_view name, const AttributionParameters& parameters) {
  if (!Initialized()) return;
  CheckEventNameValid(name);
  Service<Attribution>().SendEvent(name, parameters);
}

}  // namespace shelfwise
