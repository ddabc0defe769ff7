/// The icon of a bought powerup, which jumps to that powerup's button.
#pragma once

#include "engine/component.h"
#include "engine/graphics/picture.h"
#include "engine/template.h"

namespace shelfwise {

class Image;

class PowerupItemClaimFly : public Component {
 public:
  Ref<Image> _icon;
  float _jumpPower = 1;
  float _flyTime = 0.6F;
  Template _unlockEffect;

  /// Moves to the main screen's canvas and starts at the world point `beginPos`, after `delayFly` of game time.
  void Setup(Picture icon, Vec3 beginPos, SceneObject& target, float delayFly);

 private:
  Task<> Fly(Vec3 destination);

  Ref<SceneObject> _flyTarget;
  float _delayFly = 0;
};

/// The template of one.
void BuildPowerupItemClaimFly(SceneObject& object);

}  // namespace shelfwise
