/// The one door to the analytics service and its crash reports.
#pragma once

#include <exception>
#include <string_view>

#include "engine/component.h"
#include "engine/signal.h"
#include "platform/analytics.h"

namespace shelfwise {

/// Nothing is queued: what is logged before the service is ready is lost. Development builds report a name that the
/// service would refuse, and send it all the same.
class FirebaseManager : public Component {
 public:
  static constexpr auto kTemplatePath = "FirebaseManager";

  /// Echoes events to the log in development builds.
  bool logConsolePlayerDebug = false;

  /// Made from its template when there is none. Null when that is missing too.
  static FirebaseManager* Instance();

  /// False until the service has said that it can run.
  static bool FirebaseReady();
  /// The same, but the first call before readiness is known logs an error.
  static bool CheckInit();
  /// Calls back with the readiness: at once when it is known, else when the service answers, which may be never.
  static void CheckWaitForReady(Callback<void(bool)> callback);
  /// Raised with the readiness after each dependency check.
  static Signal<bool>& HandleOnReady();
  /// Runs the dependency check again.
  static void CheckGooglePlayService();

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view paramName, std::string_view value);
  static void LogEvent(std::string_view name, std::string_view paramName, int value);
  static void LogEvent(std::string_view name, std::string_view paramName, double value);
  /// `LogEvent(TrackingName::Gameplay_Win, {{TrackingParameter::stage_id, 7}, {TrackingParameter::context, "x"}})`.
  static void LogEvent(std::string_view name, const AnalyticsParameters& parameters);
  static void LogScreenView(std::string_view screenName, std::string_view screenClass);
  template <class Value>
  static void LogGameEvent(std::string_view paramName, const Value& value) {
    LogEvent("game_event_release", paramName, value);
  }
  static void SetUserProperties(std::string_view name, std::string_view property);

  static void SetCustomKey(std::string_view key, std::string_view value);
  static void LogCrashlytics(std::string_view message);
  /// Records a non-fatal crash report.
  static void LogException(const std::exception& exception, bool logToConsole = true);

 protected:
  void Awake() override;
};

}  // namespace shelfwise
