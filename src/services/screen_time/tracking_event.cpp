/*
 * Closes a stay by logging its length when it is long enough, and zeroes the stopwatch whether or
 * not it was logged.
 */
#include "services/screen_time/tracking_event.h"

#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_parameter.h"

namespace shelfwise {

constexpr std::int64_t kShortestStayMs = 1000;

void SceneTrackingEvent::OnEndScene(const std::string& previousScreen, bool log) {
  const std::int64_t stay = TimeData.GetTime();
  // 999 ms is dropped and 1000 ms is logged; a stay that was already ended reads 0 and is dropped
  // as well.
  if (log && stay >= kShortestStayMs) {
    FirebaseManager::LogEvent(
        EventName, {{TrackingParameter::previous_screen, previousScreen}, {TrackingParameter::engagement_time, stay}});
  }
  TimeData.Reset();
}

}  // namespace shelfwise
