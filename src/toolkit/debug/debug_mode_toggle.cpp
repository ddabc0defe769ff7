/*
 * Connects either a toggle or a button to the global switch, as `uiType` says. A toggle passes on
 * its own state, while a button inverts whatever the switch holds at the click.
 */
#include "toolkit/debug/debug_mode_toggle.h"

#include "engine/interface/button.h"
#include "engine/interface/toggle.h"
#include "toolkit/debug/debug_manager.h"

namespace shelfwise {

void DebugModeToggle::ToggleDebugMode() { ToggleDebugMode(!DebugManager::DebugModeActive()); }
void DebugModeToggle::ToggleDebugMode(bool active) { DebugManager::SetDebugModeActive(active); }

void DebugModeToggle::Start() {
  if (auto* toggle = Object().Get<Toggle>(); toggle && uiType == InteractType::Toggle) {
    // Only shows the present state, so it must not count as a change.
    toggle->SetIsOnWithoutNotify(DebugManager::DebugModeActive());
    toggle->onValueChanged.Subscribe(this, [this](bool on) { ToggleDebugMode(on); });
  }
  if (auto* button = Object().Get<Button>(); button && uiType == InteractType::Button) {
    button->onClick.Subscribe(this, [this] { ToggleDebugMode(); });
  }
}

}  // namespace shelfwise
