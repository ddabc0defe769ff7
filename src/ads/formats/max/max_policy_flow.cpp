/*
 * Shows the SDK's consent form and tells whether the user falls under the GDPR, both by asking the
 * SDK directly and keeping no state.
 */
#include "ads/formats/max/max_policy_flow.h"

#include "ads/formats/core/thread_dispatcher.h"
#include "engine/log.h"
#include "engine/service.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

void MaxPolicyFlow::ShowConsentForm(Callback<void(bool)> onShown) {
  // Captures the callback by value, because the answer may come after this method has returned. No
  // error means success.
  const auto answer = [onShown](const std::optional<SdkError>& error) {
    onShown(!error);
    if (error) return Log::Info("Consent form failed to Show with Error: {}", error->message);
    Log::Info("Consent Form Shown Success");
  };
  const Callback<void(std::optional<SdkError>)> done{this, answer};
  Service<MediationSdk>().ShowConsentFormForExistingUser(ThreadDispatcher::Relay(done));
}

bool MaxPolicyFlow::IsUserInGDPRGeography() const {
  const ConsentGeography geography = Service<MediationSdk>().GetSdkConfiguration().consentGeography;
  Log::Error("Check User GDPR Area: {}", ToString(geography));
  // Any other geography, an undetermined one included, gives false.
  return geography == ConsentGeography::Gdpr;
}

}  // namespace shelfwise
