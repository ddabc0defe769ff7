/// Turns its object in steps, as a spinner does.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class AutoRotate : public Component {
 public:
  float anglePerRotation = -30;
  float rotateInterval = 0.03F;
  bool ignoreTimeScale = true;

 protected:
  void OnEnable() override;

 private:
  Task<> Rotate();
};

}  // namespace shelfwise
