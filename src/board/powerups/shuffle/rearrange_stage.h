/// The shuffle, which gathers the goods in view and deals the board anew.
#pragma once

#include "board/powerups/powerup_base.h"
#include "engine/math.h"

namespace shelfwise {

class MatchableItemBase;
class ParticleEmitter;
class SimpleAnimObject;

class RearrangeStage : public PowerupBase {
 public:
  /// Of the effect that covers the rebuilding, from the middle of the board.
  Vec3 fxPosition{0, 0, -5};
  /// Its object is shown while the goods jump to it.
  Ref<SimpleAnimObject> _icon;
  Ref<ParticleEmitter> _appearEffect;
  float ItemJumpAnimDuration = 0.83F;

  Task<bool> Use() override;

 private:
  /// Ends when the last good has started.
  Task<> LiftOff();
};

}  // namespace shelfwise
