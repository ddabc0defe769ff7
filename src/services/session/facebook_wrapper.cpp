/*
 * Activates the app at once when the SDK is already initialized, and otherwise from the callback
 * of its initialization.
 */
#include "services/session/facebook_wrapper.h"

#include "engine/log.h"
#include "engine/service.h"
#include "platform/social_sdk.h"

namespace shelfwise {

void FacebookWrapper::Init() {
  auto& sdk = Service<SocialSdk>();
  if (sdk.IsInitialized()) return sdk.ActivateApp();
  sdk.Initialize(InitCallback);
}

void FacebookWrapper::InitCallback() {
  auto& sdk = Service<SocialSdk>();
  // The callback receives no result, so the SDK itself is asked whether it succeeded.
  if (sdk.IsInitialized()) return sdk.ActivateApp();
  Log::Info("Failed to Initialize the Facebook SDK");
}

}  // namespace shelfwise
