#include "services/attribution/uninstall_measurement.h"

#include "engine/service.h"
#include "platform/attribution.h"
#include "platform/push_messaging.h"
#include "services/analytics/firebase_manager.h"

namespace shelfwise {
namespace {

void ForwardPushTokens(bool analyticsReady) {
  if (!analyticsReady) return;
  // The token arrives on another thread, where services cannot be looked up.
  Attribution* attribution = &Service<Attribution>();
  Service<PushMessaging>().OnTokenReceived(
      [attribution](const std::string& token) { attribution->SetUninstallToken(token); });
}

}  // namespace

void UninstallMeasurement::Init() { FirebaseManager::CheckWaitForReady({kNoOwner, ForwardPushTokens}); }

}  // namespace shelfwise
