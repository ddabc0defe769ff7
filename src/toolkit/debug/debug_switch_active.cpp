/*
 * Sets the object's active state from the build and the debug switch, on waking and, if asked to
 * listen, after each change of the switch.
 */
#include "toolkit/debug/debug_switch_active.h"

#include "engine/player.h"
#include "engine/scene_object.h"
#include "toolkit/debug/debug_manager.h"

namespace shelfwise {

void DebugSwitchActive::OnValidate() {
  if (mode == Modes::ShowOnlyInDebugMode || mode == Modes::ShowInDebugBuild) return;
  Log::Info("Field [mode] of {} has invalid value [{}]", Object().Name(), static_cast<int>(mode));
}

void DebugSwitchActive::Awake() {
  if (listenToDebugModeChange) DebugManager::OnDebugModeChange().Subscribe(this, [this](bool) { CheckCanShow(); });
  CheckCanShow();
}

bool DebugSwitchActive::CheckCanShow() {
  // Any value other than `ShowInDebugBuild`, such as 1, follows the debug mode.
  const bool show = mode == Modes::ShowInDebugBuild ? Player::IsDevelopmentBuild() : DebugManager::IsDebugMode();
  Object().SetActive(show);
  return show;
}

}  // namespace shelfwise
