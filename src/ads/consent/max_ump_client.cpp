/*
 * Answers the consent facade from two sources: the stored consent comes from ConsentChecker, the
 * form from the mediation SDK. Both ways of showing the form end in OpenForm, which raises the
 * outcome on the shared form events before it calls the caller back.
 */
#include "ads/consent/max_ump_client.h"

#include "ads/consent/consent_checker.h"
#include "ads/consent/ump_manager.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/service.h"

namespace shelfwise {

void MaxUmpClient::InitConsentRequest(ConsentCallback /*callback*/) {
  Log::Info("MAX's UMP will be initialized in MAX ad's initialization.");
}

void MaxUmpClient::LoadConsentForm(ConsentCallback callback) {
  Log::Info("MAX UMP does not have load consent form function, will always return success.");
  callback({});
}

// Each part stays Unknown where the plug-in gave no answer. GDPR yes with ads refused gives
// Required and Required; GDPR no with ads refused gives NotRequired twice.
ConsentRequirement MaxUmpClient::GetConsentRequirement() const {
  using Requirement = PrivacyOptionsRequirementStatus;
  const std::optional<bool> isGdpr = ConsentChecker::IsGdpr();
  const std::optional<bool> canShowAds = ConsentChecker::GetCanShowAds();

  ConsentRequirement answer;
  if (isGdpr.has_value()) answer.requirement = *isGdpr ? Requirement::Required : Requirement::NotRequired;
  // An empty optional equals neither true nor false, so without an answer both branches are
  // skipped.
  if (canShowAds == true) {
    answer.consent = ConsentStatus::Obtained;
  } else if (canShowAds == false) {
    Log::Warning("canShowAd is false, consent status can be wrong.");
    if (isGdpr.has_value()) answer.consent = *isGdpr ? ConsentStatus::Required : ConsentStatus::NotRequired;
  }
  return answer;
}

void MaxUmpClient::ShowConsentForm(ConsentCallback callback) {
  // Raised before the SDK is asked, so listeners hear it even if the form then fails.
  UMPManager::Events().OnFormShown.Raise();
  OpenForm(std::move(callback));
}

void MaxUmpClient::LoadAndShowConsentFormIfRequired(ConsentCallback callback) {
  if (GetConsentRequirement().RequiredToShowForm()) UMPManager::Events().OnFormShown.Raise();
  OpenForm(std::move(callback));
}

void MaxUmpClient::OpenForm(ConsentCallback callback) {
  // Holds its own copy of the callback, because the form may finish long after this method has
  // returned.
  const auto onCompleted = [callback](std::optional<SdkError> error) {
    const ConsentCallbackData data{error, error ? error->message : ""};
    if (error) {
      Log::Error("Form error. Code: {}, message: {}", error->code, error->message);
      UMPManager::Events().OnFormError.Raise(data);
    } else {
      UMPManager::Events().OnFormClosed.Raise(data);
    }
    callback(data);
  };
  // Moves the SDK's answer to the main thread, as IUmpClient promises its callers.
  Service<MediationSdk>().ShowConsentFormForExistingUser(OnMainThread<std::optional<SdkError>>({this, onCompleted}));
}

}  // namespace shelfwise
