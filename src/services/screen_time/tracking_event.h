/// The records of analytics events that carry a duration.
#pragma once

#include <string>

#include "services/screen_time/event_time_data.h"

namespace shelfwise {

struct TrackingEventBase {
  std::string EventName;
};

struct AdTrackingEvent : TrackingEventBase {
  EventTimeData TimeData;
};

struct EventSceneData {
  std::string SceneName;
  /// The screen's number as text.
  std::string SceneTrackingName;
};

/// The stay on one tracked screen.
struct SceneTrackingEvent : TrackingEventBase {
  EventSceneData SceneData;
  EventTimeData TimeData;

  void OnResumeScene() { TimeData.Restart(); }
  /// Logs the stay unless it was under a second, and stops the stopwatch at zero.
  void OnEndScene(const std::string& previousScreen, bool log = true);
};

}  // namespace shelfwise
