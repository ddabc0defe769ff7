/// A testers' shortcut on a player's screen.
#pragma once

#include "toolkit/debug/debug_switch_active.h"
#include "widgets/kit/buttons.h"

namespace shelfwise::ui {

/// A small red button that shows only while debug mode is on.
inline KitButton& DebugModeButton(Node parent, const std::string& name, const std::string& label, Spot at) {
  KitButton& button = Button(parent, {.name = name, .label = label, .tone = Tone::Red, .size = {150, 80}, .at = at});
  button.Object().Add<DebugSwitchActive>().listenToDebugModeChange = true;
  return button;
}

}  // namespace shelfwise::ui
