/// The magnet, which pulls up to four kinds of goods off the two front rows and scores them.
#pragma once

#include "board/powerups/powerup_base.h"
#include "board/powerups/powerup_util.h"
#include "engine/math.h"

namespace shelfwise {

class ParticleEmitter;

/// It holds no busy token. Its goods count as leaving from the start, so neither finger nor powerup takes them again.
class PowerupMagnet : public PowerupBase {
 public:
  /// Of the pull.
  static constexpr float TotalMagnetAnimDuration = 0.8F;

  /// Shown while the magnet works.
  Ref<SceneObject> magnetRenderer;
  Vec3 attractPosOffset{0, 0, 1};
  Ref<ParticleEmitter> electricEffect;
  Ref<ParticleEmitter> disappearEffect;

  std::string GetId() const override;
  Task<bool> Use() override;
  /// The goods that a use would pull now.
  static PowerupUtil::Items GetAffectedItems();

 private:
  Task<> ScoreSetLater(Vec3 position);
};

}  // namespace shelfwise
