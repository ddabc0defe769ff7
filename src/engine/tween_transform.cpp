// The tweens of an object's position, rotation and scale.
#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"
#include "engine/tween.h"

namespace shelfwise::tween {
namespace {

// Holds a getter and a setter as member pointers, so that `Drive` serves position, scale and
// angles alike.
struct Property {
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};
constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property kAngles{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};

/// Sets the property to `valueAt(start value, progress)`.
template <class ValueAt>
Tween Drive(SceneObject& object, Property property, float duration, ValueAt valueAt) {
  // Both closures share this value: the first fills it when the delay is over, the second reads it
  // at every step. An object that moves during the delay therefore starts from where it is by
  // then.
  auto from = std::make_shared<Vec3>();
  return Tween(
      object, duration, [&object, property, from] { *from = (object.*property.get)(); },
      [&object, property, from, valueAt](float t) { (object.*property.set)(valueAt(*from, t)); });
}

Tween Towards(SceneObject& object, Property property, Vec3 to, float duration) {
  return Drive(object, property, duration, [to](Vec3 from, float t) { return glm::mix(from, to, t); });
}

Tween Punch(SceneObject& object, Property property, Vec3 punch, float duration, int vibrato, float elasticity) {
  // A swing is half a sine wave, and a whole number of them ends at zero. With a vibrato of 10,
  // half a second gives 5; 0.15 seconds would give 1 and is raised to 2, one to each side.
  const float swings = std::max(2.0F, std::floor(static_cast<float>(vibrato) * duration));
  // The sine first peaks at t = 0.5 / swings, when the fading factor has already dropped. For 5
  // swings that is 0.9 at t = 0.1, and dividing by it lets the first kick reach the full `punch`.
  const float firstPeak = 1 - 0.5F / swings;
  const auto valueAt = [=](Vec3 from, float t) {
    const float swing = std::sin(t * swings * kPi) * (1 - t) / firstPeak;
    return from + punch * (swing < 0 ? swing * elasticity : swing);
  };
  // Linear progress keeps the swings equally long.
  return Drive(object, property, duration, valueAt).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float duration) { return Towards(object, kPosition, to, duration); }
Tween LocalMove(SceneObject& object, Vec3 to, float duration) { return Towards(object, kLocalPosition, to, duration); }
Tween Scale(SceneObject& object, Vec3 to, float duration) { return Towards(object, kScale, to, duration); }
Tween Scale(SceneObject& object, float to, float duration) { return Scale(object, Vec3(to), duration); }

Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float duration) {
  return Drive(object, kPosition, duration, [=](Vec3 from, float t) {
    // With 2 jumps, t = 0.25 gives an arc of 0.5 and the full height, since 4 * 0.5 * 0.5 is 1. At
    // t = 1 the fraction is 0, so the object lands exactly on `to`.
    const float arc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
    return glm::mix(from, to, t) + Vec3(0, height * 4 * arc * (1 - arc), 0);
  });
}

Tween Rotate(SceneObject& object, Vec3 toDegrees, float duration) {
  return Drive(object, kAngles, duration, [toDegrees](Vec3 from, float t) {
    // Wraps each difference into -180 up to, but not including, 180. From 350 to 10 the sum is
    // -160, which `glm::mod` makes 200, so the turn is +20 and ends at 370. A difference of
    // exactly 180 turns backwards.
    const Vec3 turn = glm::mod(toDegrees - from + 180.0F, 360.0F) - 180.0F;
    return from + turn * t;
  });
}

Tween RotateBy(SceneObject& object, Vec3 degrees, float duration) {
  return Drive(object, kAngles, duration, [degrees](Vec3 from, float t) { return from + degrees * t; });
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 degrees, float duration, int vibrato, float elasticity) {
  return Punch(object, kAngles, degrees, duration, vibrato, elasticity);
}

}  // namespace shelfwise::tween
