/// The glass door.
#pragma once

namespace shelfwise {

class SceneObject;

/// Adds the door to `model`. It covers the front of a shelf that has the same origin.
void DressDoor(SceneObject& model);

}  // namespace shelfwise
