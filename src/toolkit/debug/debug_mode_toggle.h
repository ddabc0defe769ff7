/// Lets the button or toggle on its object flip the debug switch.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class DebugModeToggle : public Component {
 public:
  /// `Manual` wires nothing: the builder binds the operations itself.
  enum class InteractType { Manual, Button, Toggle };

  InteractType uiType = InteractType::Button;

  void ToggleDebugMode();
  void ToggleDebugMode(bool active);

 protected:
  void Start() override;
};

}  // namespace shelfwise
