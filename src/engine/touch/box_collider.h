/// A box that screen queries can hit, on its object's layer. Disable it to let touches through.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/graphics/camera.h"

namespace shelfwise {

class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size), center(center) {}

  /// In the object's own space.
  Vec3 size;
  Vec3 center;

  Vec3 WorldCenter() const;
  /// How far along the ray it is first inside the box, if ever.
  std::optional<float> Raycast(const Ray& ray) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace shelfwise
