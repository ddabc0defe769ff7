/// The two aids that the debug menu can switch on for the rest of the run.
#pragma once

#include "engine/run_local.h"

namespace shelfwise {

struct BoardDebugSwitches {
  /// Combos last three times as long.
  bool EasyCombo = false;
  /// In a development build, goods made from now on turn green while they are held.
  bool SelectableColor = false;
};

inline const RunLocal<BoardDebugSwitches> boardDebugSwitches;

}  // namespace shelfwise
