/*
 * Ties a button or toggle on the same object to FirebaseManager::LogEvent. Start subscribes the
 * handler that fits `uiType`, unless `autoAddListener` is off, and OnValidate merely logs a
 * mismatch.
 */
#include "services/analytics/log_firebase_event_on_click.h"

#include "engine/interface/button.h"
#include "engine/interface/toggle.h"
#include "engine/scene_object.h"
#include "services/analytics/firebase_manager.h"

namespace shelfwise {

void LogFirebaseEventOnClick::OnValidate() {
  if (uiType == UIType::Button && !Object().Get<Button>()) {
    Log::Info("{} LogFirebaseEventOnClick No button component", Object().Name());
  } else if (uiType == UIType::Toggle && !Object().Get<Toggle>()) {
    Log::Info("{} LogFirebaseEventOnClick No toggle component", Object().Name());
  }
}

void LogFirebaseEventOnClick::Start() {
  if (!autoAddListener) return;
  if (uiType == UIType::Button) {
    // Without the matching widget nothing is subscribed and no event is logged.
    if (auto* button = Object().Get<Button>()) button->onClick.Subscribe(this, &LogFirebaseEventOnClick::OnClick);
  } else if (auto* toggle = Object().Get<Toggle>()) {
    toggle->onValueChanged.Subscribe(this, &LogFirebaseEventOnClick::OnToggle);
  }
}

void LogFirebaseEventOnClick::OnClick() { FirebaseManager::LogEvent(eventName); }

// A toggle needs both names set: `eventName_ToggleOff` is empty by default, and development builds
// report an empty name as malformed.
void LogFirebaseEventOnClick::OnToggle(bool isOn) { FirebaseManager::LogEvent(isOn ? eventName : eventName_ToggleOff); }

}  // namespace shelfwise
