/*
 * Listens to four signals of `GooglePlayGamesWrapper` and turns the statuses they carry into
 * analytics events. Signing in and writing report both outcomes, while opening and loading report
 * failures only. A failure event carries the status name as its "message".
 */
#include "playerdata/cloud/google_play_games_event_handler.h"

#include "engine/run_local.h"
#include "playerdata/cloud/google_play_games_wrapper.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"

namespace shelfwise {
namespace {

const RunLocal<GooglePlayGamesEventHandler> instance;

// Works for each status enumeration that has a `Success` enumerator and a `StatusName` overload;
// the argument's type picks the overload.
template <class Status>
void LogFailure(Status status, std::string_view failureEvent) {
  if (status != Status::Success) FirebaseManager::LogEvent(failureEvent, "message", StatusName(status));
}

template <class Status>
void LogOutcome(Status status, std::string_view successEvent, std::string_view failureEvent) {
  if (status == Status::Success) FirebaseManager::LogEvent(successEvent);
  LogFailure(status, failureEvent);
}

}  // namespace

GooglePlayGamesEventHandler& GooglePlayGamesEventHandler::Instance() { return *instance; }

void GooglePlayGamesEventHandler::Subscribe() {
  auto& wrapper = GooglePlayGamesWrapper::Instance();
  // The four subscriptions are made together, so this one stands for all of them and a repeated
  // call adds no second set that would log each outcome twice.
  if (wrapper.OnInitialized.HasListener(this)) return;

  wrapper.OnInitialized.Subscribe(this, [](SignInStatus status) {
    LogOutcome(status, TrackingName::GoogleGame_SignIn_Success, TrackingName::GoogleGame_SignIn_Failed);
  });
  wrapper.OnSavedGameOpened.Subscribe(this, [](const auto&, SavedGameRequestStatus status, const auto&) {
    LogFailure(status, TrackingName::GoogleGame_OpenSavedGame_Failed);
  });
  wrapper.OnSaveDataLoaded.Subscribe(this, [](SavedGameRequestStatus status, const auto&, const auto&) {
    LogFailure(status, TrackingName::GoogleGame_LoadSaveData_Failed);
  });
  wrapper.OnSavedGameWritten.Subscribe(this, [](SavedGameRequestStatus status, const auto&) {
    LogOutcome(status, TrackingName::GoogleGame_Save_Success, TrackingName::GoogleGame_Save_Failed);
  });
}

}  // namespace shelfwise
