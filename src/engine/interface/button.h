/// A control that is tapped. It needs a `Graphic` that blocks touches on or below its object.
#pragma once

#include "engine/interface/control.h"

namespace shelfwise {

class Button : public Control {
 public:
  Signal<> onClick;

  void OnPointerClick(const Finger& /*finger*/) override { onClick.Raise(); }
};

}  // namespace shelfwise
