/// The punch of a button or toggle that has been tapped.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class ShrinkWhenClick : public Component {
 public:
  float _pressedScale = -0.2F;
  float _animDuration = 0.2F;

  /// Does nothing while a punch runs.
  void Shrink();

 protected:
  void Start() override;

 private:
  bool _animating = false;
};

class ShrinkWhenToggle : public ShrinkWhenClick {
 protected:
  void Start() override;
};

}  // namespace shelfwise
