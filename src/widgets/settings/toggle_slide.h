/// An on/off switch with a sliding knob and a look for each state.
#pragma once

#include "engine/interface/pointer_handler.h"

namespace shelfwise {

class SimpleAnimBase;
class SimpleAnimSlide;

class ToggleSlide : public PointerHandler {
 public:
  /// Of the "on" and the "off" look. Either may be empty; their objects carry an `OpacityGroup`.
  Ref<SimpleAnimBase> enableAnim;
  Ref<SimpleAnimBase> disableAnim;
  /// The knob: on at its start position, off at its end. Its first child shows while on, its second while off.
  Ref<SimpleAnimSlide> toggleBtn;
  Signal<bool> onValueChange;

  bool IsOn() const { return isOn; }
  /// With no animation and no event.
  void SetIsOn(bool value);
  void ChangeValue(bool value);
  /// Makes the looks and the knob jump to the present state.
  void ForceChangeValue();

  void OnPointerDown(const Finger& /*finger*/) override { ChangeValue(!isOn); }

 private:
  void UpdateKnobChildren();

  bool isOn = false;
};

}  // namespace shelfwise
