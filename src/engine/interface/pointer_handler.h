/// Base of the components that are pressed, dragged or tapped.
#pragma once

#include "engine/input.h"
#include "engine/interface/interface_element.h"

namespace shelfwise {

/// A touch goes to the nearest live handler on or above the `Graphic` that it hit. The interface follows one finger
/// at a time.
class PointerHandler : public InterfaceElement {
 public:
  virtual void OnPointerDown(const Finger& /*finger*/) {}
  /// Whenever a press ends, also when a drag takes it away.
  virtual void OnPointerUp(const Finger& /*finger*/) {}
  /// After `OnPointerUp`, when the finger is lifted over the handler it pressed.
  virtual void OnPointerClick(const Finger& /*finger*/) {}

  /// A finger that moves a little is given to the nearest handler that answers true, which ends the press of any other.
  virtual bool TakesDrags() const { return false; }
  /// In every frame of a drag.
  virtual void OnDrag(const Finger& /*finger*/) {}
  virtual void OnEndDrag(const Finger& /*finger*/) {}
  /// For the nearest handler that takes drags.
  virtual void OnWheel(float /*notches*/) {}

  /// A handler that answers false still stops the touch, but hears nothing.
  virtual bool Interactable() const { return true; }
};

}  // namespace shelfwise
