/// Questions about a scene object. A missing one raises `std::invalid_argument`.
#pragma once

#include <stdexcept>

#include "engine/scene_object.h"

namespace shelfwise {

class SceneObjectExtensions {
 public:
  /// True while the object is still a recipe being filled in, false once it lives in a scene.
  static bool IsTemplate(const SceneObject* object) { return Required(object).IsBeingBuilt(); }

  /// Looks on the object and then on each one above it.
  template <class T>
  static bool TryGetComponentAllParent(const SceneObject* object, T*& component) {
    component = Required(object).GetInParents<T>();
    return component != nullptr;
  }

 private:
  static const SceneObject& Required(const SceneObject* object) {
    if (!object) throw std::invalid_argument("The argument 'object' is null");
    return *object;
  }
};

}  // namespace shelfwise
