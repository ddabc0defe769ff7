/*
 * Moves an object to its place in two equal legs, 0.1 seconds in all.
 */
#include "board/input/drop_motion.h"

#include "board/controller/game_sort_manager.h"
#include "engine/scene_object.h"
#include "engine/tween.h"

namespace shelfwise {

namespace {

// A target of (2, 3, 0) is approached through (2, 3, -1).
constexpr Vec3 kInFront{0, 0, -1};
constexpr float kLegSeconds = 0.05F;

}  // namespace

Task<> SlideIntoPlace(SceneObject& object, Vec3 target) {
  // Held until the awaited slide is over.
  const ScopedAction busy = GameSortManager::CreateShelfAnimActionThread();
  const Sequence slide(object);
  slide.Append(tween::Move(object, target + kInFront, kLegSeconds)).Append(tween::Move(object, target, kLegSeconds));
  co_await slide;
}

}  // namespace shelfwise
