/// Logs a fixed event when its object's button is tapped or its toggle changes.
#pragma once

#include <string>

#include "engine/component.h"

namespace shelfwise {

class LogFirebaseEventOnClick : public Component {
 public:
  enum class UIType { Button, Toggle };

  /// For a toggle, the event of switching it on.
  std::string eventName = "Unset";
  std::string eventName_ToggleOff;
  UIType uiType = UIType::Button;
  /// Off when the builder wires the two handlers itself.
  bool autoAddListener = true;

  void OnClick();
  void OnToggle(bool isOn);

 protected:
  void OnValidate() override;
  void Start() override;
};

}  // namespace shelfwise
