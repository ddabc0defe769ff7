/// A control that a tap turns on or off.
#pragma once

#include "engine/interface/control.h"

namespace shelfwise {

class Toggle : public Control {
 public:
  /// Raised on every change, by a tap or by `SetIsOn`.
  Signal<bool> onValueChanged;
  /// Raised after the change that a tap made.
  Signal<> onClick;

  bool IsOn() const { return isOn; }
  void SetIsOnWithoutNotify(bool value) { isOn = value; }
  void SetIsOn(bool value) {
    if (std::exchange(isOn, value) != value) onValueChanged.Raise(value);
  }

  void OnPointerClick(const Finger& /*finger*/) override {
    SetIsOn(!isOn);
    onClick.Raise();
  }

 private:
  bool isOn = false;
};

}  // namespace shelfwise
