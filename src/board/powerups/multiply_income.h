/// The income multiplier, which doubles the coins of the rest of the attempt.
#pragma once

#include "board/powerups/powerup_base.h"

namespace shelfwise {

class MultiplyIncome : public PowerupBase {
 public:
  /// Replaces the one in force, so a second use adds nothing.
  float incomeMultiplier = 2;
  /// Stays shown once used.
  Ref<SceneObject> starVisual;

  Task<bool> Use() override;
};

}  // namespace shelfwise
