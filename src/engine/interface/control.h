/// Base of buttons, toggles, sliders and fields: all on and below its object darkens while held or out of use.
#pragma once

#include "engine/color.h"
#include "engine/interface/pointer_handler.h"

namespace shelfwise {

class Control : public PointerHandler {
 public:
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  Color pressedShade = Color::Hex(0xe4e0ee);
  Color disabledShade = Color::Hex(0x9a96a8);
  /// What its graphics are multiplied by now.
  Color Shade() const { return !interactable ? disabledShade : pressed ? pressedShade : kWhite; }

  void OnPointerDown(const Finger& /*finger*/) override { pressed = true; }
  void OnPointerUp(const Finger& /*finger*/) override { pressed = false; }

 protected:
  void OnAdded() override {
    PointerHandler::OnAdded();
    Transform().elements.control = this;
  }

 private:
  bool interactable = true;
  bool pressed = false;
};

}  // namespace shelfwise
