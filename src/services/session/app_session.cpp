/*
 * Keeps the launch count in the preferences and leaves the report of an early launch to a callback
 * from analytics.
 */
#include "services/session/app_session.h"

#include <limits>

#include "engine/preferences.h"
#include "services/analytics/firebase_manager.h"

namespace shelfwise {
namespace {

constexpr int kLastReportedSession = 5;

}  // namespace

int AppSession::GetSessionNumber() { return Preferences::GetInt(PREF_OPEN_COUNT); }

void AppSession::IncreaseSessionNumber() {
  int session = GetSessionNumber();
  // At the largest int the count stays put, because a signed overflow would be undefined.
  if (session < std::numeric_limits<int>::max()) ++session;
  Preferences::SetInt(PREF_OPEN_COUNT, session);
  if (session <= kLastReportedSession) FirebaseManager::CheckWaitForReady({kNoOwner, &OnFirebaseReady});
}

// Reads the stored count again, so the third launch logs "Camp_session_3".
void AppSession::OnFirebaseReady(bool /*ready*/) {
  FirebaseManager::LogEvent(fmt::format(EVENT_NAME, GetSessionNumber()));
}

}  // namespace shelfwise
