/// The sounds and the short flight that goods and doors share when they are taken and put down.
#pragma once

#include "engine/math.h"
#include "engine/task.h"

namespace shelfwise {

class SceneObject;

inline constexpr char kPickUpSound[] = "nhac_do";
inline constexpr char kPutDownSound[] = "item_put";

/// To a point just in front of `target`, then in. The board is busy meanwhile, even if a magnet's move ends the drag.
Task<> SlideIntoPlace(SceneObject& object, Vec3 target);

}  // namespace shelfwise
