/*
 * Turns the object by `anglePerRotation` after each wait; the defaults make a full turn in 12
 * steps, or 0.36 seconds.
 */
#include "widgets/effects/auto_rotate.h"

#include "engine/scene_object.h"

namespace shelfwise {

void AutoRotate::OnEnable() {
  // Otherwise a second enable could leave two loops turning the object.
  StopAllRoutines();
  StartRoutine(Rotate());
}

Task<> AutoRotate::Rotate() {
  while (true) {
    co_await Seconds(rotateInterval, ignoreTimeScale);
    Object().SetLocalEuler(Object().LocalEuler() + Vec3(0, 0, anglePerRotation));
  }
}

}  // namespace shelfwise
