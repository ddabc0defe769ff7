/// Moves and scalings by duration or by speed. With `isUsingUnscaleTime` they run on real time.
#pragma once

#include "engine/tween.h"

namespace shelfwise {

class TransformExtensions {
 public:
  static Tween DOMoveTime(SceneObject& object, Vec3 to, float duration, bool isLocal = false,
                          bool isUsingUnscaleTime = false);
  static Tween DOMoveVelocity(SceneObject& object, Vec3 to, float velocity, bool isLocal = false,
                              bool isUsingUnscaleTime = false);
  /// These two set the scale to `start` at once.
  static Tween DOScale(SceneObject& object, float start, float to, float duration, bool isUsingUnscaleTime = false);
  static Tween DOScaleVelocity(SceneObject& object, float start, float to, float velocity, bool isUsingUnscaleTime);
  /// From the current scale.
  static Tween DOScaleVelocity(SceneObject& object, float to, float velocity, bool isUsingUnscaleTime);
};

}  // namespace shelfwise
