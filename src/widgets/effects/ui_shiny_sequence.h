/// Makes several shines sweep one after another.
#pragma once

#include <vector>

#include "engine/component.h"

namespace shelfwise {

class ShineSweep;

class UiShinySequence : public Component {
 public:
  std::vector<Ref<ShineSweep>> _uiShinies;
  float _shinyEffectInterval = 0.8F;

 protected:
  void Start() override;
};

}  // namespace shelfwise
