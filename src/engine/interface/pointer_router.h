/// Follows one finger over the interface, from its press to a click or the end of a drag.
#pragma once

#include <optional>

#include "engine/interface/pointer_handler.h"
#include "engine/interface/shown_graphics.h"

namespace shelfwise {

/// Who hears of a touch on a graphic; either may be null.
struct TouchTargets {
  PointerHandler* pressed = nullptr;
  PointerHandler* dragged = nullptr;

  static TouchTargets Of(const ShownGraphic* hit);
};

class PointerRouter {
 public:
  /// Handles this frame's fingers and wheel.
  void Route();

 private:
  void Begin(Finger& finger);
  void Follow(const Finger& finger);
  void End(const Finger& finger);
  void EndPress(const Finger& finger);

  std::optional<int> followedFinger;
  Ref<PointerHandler> pressed;
  Ref<PointerHandler> dragged;
  bool dragging = false;
};

}  // namespace shelfwise
