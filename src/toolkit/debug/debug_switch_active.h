/// Shows its object only in debug mode, or only in development builds. A release build never shows it.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class DebugSwitchActive : public Component {
 public:
  enum class Modes { ShowOnlyInDebugMode = 0, ShowInDebugBuild = 2 };

  Modes mode = Modes::ShowOnlyInDebugMode;
  bool listenToDebugModeChange = false;

  /// Activates or deactivates the object, and answers which.
  bool CheckCanShow();

 protected:
  void OnValidate() override;
  void Awake() override;
};

}  // namespace shelfwise
