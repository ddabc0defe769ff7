/// Reuses short-lived objects such as effects and flying coins.
#pragma once

#include "engine/template.h"

namespace shelfwise {

/// Templates are told apart by name. A resting object stays where it was, inactive, and goes with its scene.
class ObjectPool {
 public:
  /// An active object of the template at a world position, under `parent` (the active scene's root when null), with the
  /// template's own rotation and scale.
  static SceneObject& Spawn(const Template& source, Vec3 position, SceneObject* parent = nullptr);
  /// Puts a spawned object to rest; any other object is destroyed.
  static void Despawn(SceneObject& object);
};

}  // namespace shelfwise
