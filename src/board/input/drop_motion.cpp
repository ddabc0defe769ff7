#include "board/input/drop_motion.h"

#include "engine/scene_object.h"

namespace shelfwise {

namespace {

constexpr Vec3 kInFront{0, 0, -1};
constexpr float kLegSeconds = 0.05F;

}  // namespace

Tween SlideIntoPlace(SceneObject& object, Vec3 target) {
  return Sequence(object)
      .Append(tween::Move(object, target + kInFront, kLegSeconds))
      .Append(tween::Move(object, target, kLegSeconds));
}

}  // namespace shelfwise
