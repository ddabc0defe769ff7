/*
 * Supplies the base with a sequence that swells, rocks and returns to the stored pose.
 */
#include "widgets/attention/object_animation_shaking.h"

#include "engine/scene_object.h"

namespace shelfwise {

void ObjectAnimationShaking::Initialized() {
  startScale = Object().LocalScale();
  startRotation = Object().LocalEuler();
}

Sequence ObjectAnimationShaking::GetSequenceAnimation() {
  // A joined tween runs beside the one before it, so the longer of the two counts: with the
  // defaults 0.125 + 3 * 0.1 + 0.125 = 0.55 seconds.
  return Sequence(*this)
      .Append(tween::Scale(Object(), startScale * zoomSetup.intensity, zoomSetup.duration))
      .Join(Rock(1))
      .Append(Rock(-1))
      .Append(Rock(1))
      .Append(Rock(-1))
      .Append(tween::Scale(Object(), startScale, shakingSetup.duration))
      .Join(tween::Rotate(Object(), startRotation, zoomSetup.duration));
}

void ObjectAnimationShaking::SetupStart() {
  Object().SetLocalScale(startScale);
  Object().SetLocalEuler(startRotation);
}

Tween ObjectAnimationShaking::Rock(float side) {
  // The angle is measured from the start rotation, so repeated rocks swing between 7.5 and -7.5
  // degrees and do not add up.
  return tween::Rotate(Object(), startRotation + Vec3(0, 0, side * shakingSetup.intensity), shakingSetup.duration);
}

}  // namespace shelfwise
