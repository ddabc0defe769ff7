/*
 * Sends events and screen views to analytics, and keys, log lines and non-fatal errors to crash
 * reports, once a dependency check has succeeded. The component whose claim succeeds in Awake
 * starts that check; its answer is stored in the shared state and then raised to those who wait.
 * An event with a single parameter is checked and echoed, in development builds only, before it
 * meets the readiness gate.
 */
#include "services/analytics/firebase_manager.h"

#include <optional>
#include <utility>

#include "engine/player.h"
#include "engine/service.h"
#include "engine/template.h"
#include "platform/crash_reports.h"
#include "services/analytics/event_name_rules.h"
#include "services/service_reply.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

struct State {
  Ref<FirebaseManager> instance;
  // Empty until the first answer, so "not yet known" can be told from "cannot run". FirebaseReady
  // reads both as false.
  std::optional<bool> firebaseReady;
  bool readyErrorLogged = false;
  Signal<bool> handleOnReady;
};
const RunLocal<State> state;

Task<> CheckDependencies() {
  const ServiceReply<DependencyStatus> status;
  Service<Analytics>().CheckAndFixDependencies(status.Receiver());
  co_await status.Arrival();

  const bool ready = status.Value() == DependencyStatus::Available;
  if (!ready) Log::Error("Could not resolve all Firebase dependencies: {}", "Unavailable");
  // Stored before the signal is raised, so a subscriber that logs an event from its callback
  // already finds the new readiness.
  state->firebaseReady = ready;
  state->handleOnReady.Raise(ready);
}

// The exception is built for its text and not thrown, so the event goes on its way. LogException
// logs no event itself, so a bad name cannot start a loop.
void ReportBadName(const std::string& text) { FirebaseManager::LogException(std::invalid_argument(text), true); }

// The checks are independent, so one event can bring several reports. A name of 40 characters
// passes and one of 41 is reported.
void CheckEventNameValid(std::string_view eventName, std::string_view paramName = {}, std::string_view value = {}) {
  if (!Player::IsDevelopmentBuild()) return;
  if (IsEitherNameTooLong(eventName, paramName)) {
    ReportBadName(
        fmt::format("Event '{}', '{}' name exceeds {} characters", eventName, paramName, kMaxEventNameLength));
  }
  if (IsValueTooLong(value)) {
    ReportBadName(fmt::format("Event '{}', '{}', param value '{}' exceeds {} characters", eventName, paramName, value,
                              kMaxEventValueLength));
  }
  if (IsEitherNameMalformed(eventName, paramName)) {
    ReportBadName(fmt::format("Event '{}' with param '{}' contains invalid characters", eventName, paramName));
  }
}

template <class Value>
void LogConsole(std::string_view name, std::string_view paramName, const Value& value) {
  if (!Player::IsDevelopmentBuild()) return;
  // Instance() may create the manager here, so an event in a development build can be what starts
  // the dependency check.
  const FirebaseManager* manager = FirebaseManager::Instance();
  if (manager && manager->logConsolePlayerDebug) {
    Log::Info("<color=yellow>firebase log:</color> {}, {}, {}", name, paramName, value);
  }
}

/// False, with a line in the log, when the event is lost.
bool Send(std::string_view name, const AnalyticsParameters& parameters) {
  if (!FirebaseManager::FirebaseReady()) {
    Log::Info("Firebase not ready");
    return false;
  }
  Service<Analytics>().LogEvent(name, parameters);
  return true;
}

template <class Number>
void LogNumberEvent(std::string_view name, std::string_view paramName, Number value) {
  CheckEventNameValid(name, paramName);
  LogConsole(name, paramName, value);
  // Readiness is tested before Send, so a number that comes too early is dropped without the log
  // line that Send writes. The value travels as a number, not as text.
  if (FirebaseManager::FirebaseReady()) Send(name, {{std::string(paramName), value}});
}

}  // namespace

FirebaseManager* FirebaseManager::Instance() {
  if (state->instance) return state->instance.Get();
  if (Template::IsRegistered(kTemplatePath)) {
    // The new component is read back from the shared state below, where the claim in Awake puts
    // it.
    Template::Load(kTemplatePath).Instantiate();
  } else {
    Log::Warning("FirebaseManager not found in Resources. Please import Firebase Manager's extra files.");
  }
  return state->instance.Get();
}

void FirebaseManager::Awake() {
  if (ClaimSoleInstance(state->instance, *this)) CheckGooglePlayService();
}

// Does not wait for the answer. During a repeated check the earlier readiness stays in force.
void FirebaseManager::CheckGooglePlayService() { CheckDependencies(); }

bool FirebaseManager::FirebaseReady() { return state->firebaseReady.value_or(false); }

bool FirebaseManager::CheckInit() {
  // The exchange runs only while readiness is unknown, and sets the flag as it reads it, which
  // keeps the error to one line however often this is called.
  if (!state->firebaseReady.has_value() && !std::exchange(state->readyErrorLogged, true)) {
    Log::Error("Firebase ready hasn't been set. Check if a firebase instance existed.");
  }
  return FirebaseReady();
}

void FirebaseManager::CheckWaitForReady(Callback<void(bool)> callback) {
  // A known failure also calls back at once, with false, instead of waiting for a signal.
  if (state->firebaseReady.has_value()) return callback(FirebaseReady());
  state->handleOnReady.Subscribe(std::move(callback));
}

Signal<bool>& FirebaseManager::HandleOnReady() { return state->handleOnReady; }

void FirebaseManager::LogEvent(std::string_view name) {
  CheckEventNameValid(name);
  LogConsole(name, "", "");
  Send(name, {});
}

void FirebaseManager::LogEvent(std::string_view name, std::string_view paramName, std::string_view value) {
  CheckEventNameValid(name, paramName, value);
  LogConsole(name, paramName, value);
  Send(name, {{std::string(paramName), std::string(value)}});
}

void FirebaseManager::LogEvent(std::string_view name, std::string_view paramName, int value) {
  LogNumberEvent(name, paramName, value);
}

void FirebaseManager::LogEvent(std::string_view name, std::string_view paramName, double value) {
  LogNumberEvent(name, paramName, value);
}

void FirebaseManager::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  // Checks the event's name alone, not the parameters in the list.
  CheckEventNameValid(name);
  Send(name, parameters);
}

void FirebaseManager::LogScreenView(std::string_view screenName, std::string_view screenClass) {
  const AnalyticsParameters parameters = {{Analytics::kParameterScreenName, std::string(screenName)},
                                          {Analytics::kParameterScreenClass, std::string(screenClass)}};
  // Here the echo follows the send, so it shows only views that passed the readiness gate.
  if (Send(Analytics::kEventScreenView, parameters)) {
    LogConsole(Analytics::kEventScreenView, Analytics::kParameterScreenName, screenName);
  }
}

void FirebaseManager::SetUserProperties(std::string_view name, std::string_view property) {
  if (FirebaseReady()) Service<Analytics>().SetUserProperty(name, property);
}

void FirebaseManager::SetCustomKey(std::string_view key, std::string_view value) {
  if (FirebaseReady()) Service<CrashReports>().SetCustomKey(key, value);
}

void FirebaseManager::LogCrashlytics(std::string_view message) {
  if (FirebaseReady()) Service<CrashReports>().AddLogLine(message);
}

void FirebaseManager::LogException(const std::exception& exception, bool logToConsole) {
  // The crash report depends on readiness; the console line below does not.
  if (FirebaseReady()) Service<CrashReports>().RecordNonFatal(exception.what());
  if (logToConsole) Log::Exception(exception.what());
}

}  // namespace shelfwise
