/*
 * Sends one screen view or one event without parameters, as `m_Type` says, from Start.
 */
#include "services/analytics/log_firebase_on_start.h"

#include "services/analytics/firebase_manager.h"

namespace shelfwise {

void LogFirebaseOnStart::Start() {
  if (m_Type == Type::ScreenName) {
    FirebaseManager::LogScreenView(eventName, screenClass);
  } else {
    FirebaseManager::LogEvent(eventName);
  }
}

}  // namespace shelfwise
