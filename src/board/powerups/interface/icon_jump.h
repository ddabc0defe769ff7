/// The arc in which a powerup's icon travels to its button.
#pragma once

#include "engine/interface/canvas.h"
#include "engine/tween.h"

namespace shelfwise {

/// `icon` is on a screen canvas and `target` is a screen point. `power` scales the height of the arc.
inline Tween JumpIcon(SceneObject& icon, Vec3 target, float power, float seconds) {
  constexpr float kUnitsPerPower = 260;
  return tween::Jump(icon, target, power * kUnitsPerPower * Canvas::ScaleFactor(), 1, seconds).SetEase(Ease::Linear);
}

}  // namespace shelfwise
