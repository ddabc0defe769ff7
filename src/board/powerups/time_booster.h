/// The time booster, which lengthens a timed stage.
#pragma once

#include "board/powerups/powerup_base.h"

namespace shelfwise {

class GameClock;

/// On a stage with no time limit it is spent for nothing.
class TimeBooster : public PowerupBase {
 public:
  /// Seconds, added when the effect is over.
  float timeAdd = 60;
  Ref<SceneObject> effectVisual;
  Ref<GameClock> clock;

  Task<bool> Use() override;
};

}  // namespace shelfwise
