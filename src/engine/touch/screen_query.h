/// Finds the component under a point of the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene_object.h"

namespace shelfwise {

struct ScreenQuery {
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFF;

  std::uint32_t layers = kAllLayers;  ///< Bit n lets it hit colliders on layer n.
  Ref<Camera> camera;                 ///< None uses the main camera.

  /// The `T` on or above the nearest collider that has one, or null. Other colliders are not in the way.
  template <class T>
  T* Query(Vec2 screenPoint) const {
    for (const SceneObject* object : ObjectsAt(screenPoint)) {
      if (T* found = object->GetInParents<T>()) return found;
    }
    return nullptr;
  }

  /// The objects of the colliders under the point, the nearest first.
  std::vector<SceneObject*> ObjectsAt(Vec2 screenPoint) const;
};

}  // namespace shelfwise
