/*
 * Runs the consent step at start-up: connects the form's events to the loading overlay and
 * analytics, starts the ads manager, then waits for the MAX adapter to report that it is
 * initialised. The wait is limited, so a slow SDK cannot hold up the caller for good. The consent
 * report is made by the SDK's callback, not by the waiting loop, and may therefore come after the
 * coroutine has ended.
 */
#include "ads/consent/ump_handler.h"

#include "ads/consent/consent_checker.h"
#include "ads/consent/ump_manager.h"
#include "ads/facade/handle_ads_manager_message.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/max_ads_wrapper.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "services/analytics/tracking_parameter.h"

namespace shelfwise {
namespace {

// The budget is counted down by the poll step, though each poll lasts at least a frame.
constexpr double kPollSeconds = 0.01;
// Some 500 polls. At 60 frames a second each takes about 17 ms, so the real wait can reach 8
// seconds or so.
constexpr double kBudget = 5;
constexpr double kBudgetWithConsent = 2;

// Keeps "no answer" distinct from "no" in both the log and the analytics.
const char* Describe(std::optional<bool> answer) {
  if (!answer.has_value()) return "null";
  return *answer ? "yes" : "no";
}

void SubscribeToForm() {
  UMPManager::FormEvents& events = UMPManager::Events();
  events.OnToggleLoading.Subscribe(kNoOwner, &HandleAdsManagerMessage::OnToggleLoading);
  events.OnFormShown.Subscribe(kNoOwner, [] { FirebaseManager::LogEvent(TrackingName::GDPR_call); });
  // The consent is read afresh as the form closes, whereas ReportConsent logs an answer taken
  // beforehand.
  events.OnFormClosed.Subscribe(
      kNoOwner, [](const UMPManager::CallbackData&) { UmpHandler::LogConsentChoice(ConsentChecker::GetCanShowAds()); });
  events.OnFormError.Subscribe(kNoOwner, [](const UMPManager::CallbackData& data) {
    FirebaseManager::LogEvent(TrackingName::GDPR_error, TrackingParameter::error_reason, data.Message);
  });
}

/// `showPersonalizedAd` is the consent as it stood before the SDK's own form.
void ReportConsent(const SdkConfiguration* configuration, std::optional<bool> showPersonalizedAd) {
  // Asked now, after initialisation, so the lines below set fresh GDPR and requirement values
  // beside the older consent.
  const std::optional<bool> isGdpr = ConsentChecker::IsGdpr();
  UmpHandler::LogConsentChoice(showPersonalizedAd);
  const auto [requirement, consent] = UMPManager::GetConsentRequirement();
  // The SDK may hand over no configuration.
  const auto geography = configuration ? configuration->consentGeography : ConsentGeography::Unknown;
  Log::Info("Consent status: {}. Geography: {}. Requirement: {}. Personalized ads: {}", static_cast<int>(consent),
            ToString(geography), static_cast<int>(requirement), Describe(showPersonalizedAd));
  Log::Info("Plugin: isGdpr:{}. hasConsented: {}", Describe(isGdpr), Describe(showPersonalizedAd));
}

}  // namespace

Task<> UmpHandler::CoInitUmp() {
  // Comes before the manager starts, so that no form event raised during start-up is missed.
  SubscribeToForm();
  AdsManager& manager = AdsManager::Instance();
  manager.Initialize();
  const std::optional<bool> showPersonalizedAd = ConsentChecker::GetCanShowAds();
  auto* adapter = dynamic_cast<MAXAdsWrapper*>(manager.GetAdsNetworkHelper(CustomMediation::AD_NETWORK::AppLovinMAX));
  // The cast gives null when there is no MAX helper or it is of another type. Then nothing is
  // waited for or reported, but the form's subscriptions remain.
  if (!adapter) co_return;

  const auto done = std::make_shared<bool>(false);  // Shared, because the SDK may answer after the wait.
  const auto onInitialized = [done, showPersonalizedAd](const SdkConfiguration* configuration) {
    *done = true;
    ReportConsent(configuration, showPersonalizedAd);
  };
  adapter->CheckInitialized({kNoOwner, onInitialized});

  // Only a definite yes earns the shorter wait; a refusal and a missing answer both get the full
  // budget.
  double budget = showPersonalizedAd == true ? kBudgetWithConsent : kBudget;
  // Checks the flag first, so an answer given inside CheckInitialized costs no poll at all.
  for (; !*done && budget > 0; budget -= kPollSeconds) co_await RealSeconds(kPollSeconds);
}

void UmpHandler::LogConsentChoice(std::optional<bool> consented) {
  FirebaseManager::LogEvent(TrackingName::GDPR_consent, TrackingParameter::consent_status, Describe(consented));
}

}  // namespace shelfwise
