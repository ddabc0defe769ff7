/*
 * Builds move and scale tweens, and turns a speed into a duration before handing over to the same
 * tweens. The speed is a magnitude, so direction comes from the end points alone.
 */
#include "toolkit/utils/transform_extensions.h"

#include <cmath>

#include "engine/scene_object.h"

namespace shelfwise {
namespace {

/// A speed that would never arrive gets there at once instead.
float TravelTime(float distance, float velocity) { return velocity > 0 ? std::abs(distance) / velocity : 0; }

}  // namespace

Tween TransformExtensions::DOMoveTime(SceneObject& object, Vec3 to, float duration, bool isLocal,
                                      bool isUsingUnscaleTime) {
  const Tween move = isLocal ? tween::LocalMove(object, to, duration) : tween::Move(object, to, duration);
  return move.SetRealTime(isUsingUnscaleTime);
}

Tween TransformExtensions::DOMoveVelocity(SceneObject& object, Vec3 to, float velocity, bool isLocal,
                                          bool isUsingUnscaleTime) {
  // The distance must be measured in the space the tween moves in, or a scaled parent would
  // distort the speed. 10 units at a velocity of 4 take 2.5 seconds.
  const Vec3 from = isLocal ? object.LocalPosition() : object.Position();
  return DOMoveTime(object, to, TravelTime(glm::distance(from, to), velocity), isLocal, isUsingUnscaleTime);
}

Tween TransformExtensions::DOScale(SceneObject& object, float start, float to, float duration,
                                   bool isUsingUnscaleTime) {
  // Set before the tween is made, so that it sets out from `start`.
  object.SetLocalScale(Vec3(start));
  return tween::Scale(object, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween TransformExtensions::DOScaleVelocity(SceneObject& object, float start, float to, float velocity,
                                           bool isUsingUnscaleTime) {
  // Shrinking from 1 to 0.5 at a velocity of 2 takes 0.25 seconds, as the sign is dropped.
  return DOScale(object, start, to, TravelTime(to - start, velocity), isUsingUnscaleTime);
}

Tween TransformExtensions::DOScaleVelocity(SceneObject& object, float to, float velocity, bool isUsingUnscaleTime) {
  // The x scale stands for all three axes, so the speed holds for a uniformly scaled object.
  return tween::Scale(object, to, TravelTime(to - object.LocalScale().x, velocity)).SetRealTime(isUsingUnscaleTime);
}

}  // namespace shelfwise
