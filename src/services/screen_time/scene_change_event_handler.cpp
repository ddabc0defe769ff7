/*
 * Turns screen changes and focus changes into timed stays, with one reused record for each tracked
 * screen. A loaded screen or an outside caller enters through `SetCurrentScene`, which ends the
 * running stay and restarts the stopwatch of the new screen's record. Losing the focus ends the
 * stay too, and regaining it restarts the same record.
 */
#include "services/screen_time/scene_change_event_handler.h"

#include "engine/run_local.h"
#include "engine/scene.h"
#include "services/analytics/firebase_manager.h"
#include "services/screen_time/tracking_data.h"
#include "services/sole_instance.h"
#include "toolkit/screen_stack/controller.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<SceneChangeEventHandler>> instance;
const RunLocal<Callback<bool()>> isAdShowing;

}  // namespace

SceneChangeEventHandler& SceneChangeEventHandler::Instance() {
  if (!*instance) *instance = Scenes::Persistent().Root().AddChild().Add<SceneChangeEventHandler>();
  return **instance;
}

Callback<bool()>& SceneChangeEventHandler::IsAdShowing() { return *isAdShowing; }

void SceneChangeEventHandler::Start() {
  if (!ClaimSoleInstance(*instance, *this)) return;
  Manager::OnSceneLoaded().Subscribe(this, [this](Controller& screen) { SetCurrentScene(screen.SceneName()); });
}

void SceneChangeEventHandler::SetCurrentScene(std::string_view sceneName) {
  EndCurrentStay();
  // Shift only after the stay has ended, since its event names the old `previous`: going from
  // screen 2 to 3 to 4, the stay on 3 reports 2.
  previous = current;
  current = GetSceneTrackingEvent(sceneName);
  if (current) current->TimeData.Restart();
}

void SceneChangeEventHandler::OnApplicationFocus(bool focused) {
  if (focused) {
    if (current) current->OnResumeScene();
    return;
  }
  // This leaves the stopwatch at zero, so a screen change before the focus returns logs no second
  // event for the same stay.
  EndCurrentStay();
  if (!IsAdShowing()()) FirebaseManager::LogEvent(TrackingData::Value(TrackingConst::in_background));
}

SceneTrackingEvent* SceneChangeEventHandler::GetSceneTrackingEvent(std::string_view sceneName) {
  if (const auto found = records.find(sceneName); found != records.end()) return &found->second;
  const std::optional<std::string> eventName = TrackingData::GetSceneEndEventName(sceneName);
  if (!eventName) return nullptr;

  // A map does not move its elements on insertion, so `current` and `previous` can keep pointing
  // into `records`.
  SceneTrackingEvent& record = records[std::string(sceneName)];
  record.EventName = *eventName;
  record.SceneData = {std::string(sceneName), TrackingData::GetSceneTrackingName(sceneName)};
  return &record;
}

void SceneChangeEventHandler::EndCurrentStay() {
  // `previous` is null for the first stay and right after an untracked screen; the event then
  // carries the text "null".
  if (current) current->OnEndScene(previous ? previous->SceneData.SceneTrackingName : "null");
}

}  // namespace shelfwise
