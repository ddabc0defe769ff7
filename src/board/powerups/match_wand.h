/// The wand, which gathers three visible goods of one kind and scores them.
#pragma once

#include "board/powerups/powerup_base.h"
#include "engine/math.h"

namespace shelfwise {

class MatchableItemBase;
class ParticleEmitter;

class MatchWand : public PowerupBase {
 public:
  /// Of the pull.
  static constexpr float TotalAnimDuration = 0.45F;

  /// Shown while the wand works; the goods line up around its position.
  Ref<SceneObject> powerupRenderer;
  Ref<ParticleEmitter> disappearEffect;
  Vec3 attractPosOffset{0, 0, 1};
  /// Between the gathered goods.
  float attractDestinationPadding = 0.5F;

  Task<bool> Use() override;
  /// The tap mode, in which the player chooses the kind. Does nothing for a key, or with fewer than three in view.
  Task<> OnClick(Ref<MatchableItemBase> tapped);
  /// Puts the wand away.
  void FinishUse();
  /// The first good of a front row with at least three of its kind in view, or null.
  static MatchableItemBase* FindItemWhoseSetIsVisible();

 private:
  Task<> UseOnItem(Ref<MatchableItemBase> target);
};

}  // namespace shelfwise
