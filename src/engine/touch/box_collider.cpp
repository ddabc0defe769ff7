/*
 * Lists enabled boxes for screen queries and intersects a ray with one of them. The ray is taken
 * into the box's own space, where the box is upright and centred on zero.
 */
#include "engine/touch/box_collider.h"

#include <algorithm>
#include <limits>

#include "engine/live_list.h"
#include "engine/scene_object.h"

namespace shelfwise {

void BoxCollider::OnEnable() { LiveList<BoxCollider>::Add(*this); }
void BoxCollider::OnDisable() { LiveList<BoxCollider>::Remove(*this); }

Vec3 BoxCollider::WorldCenter() const { return Object().ToWorld(center); }

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
  const glm::mat3 axes(Object().WorldMatrix());
  // An object scaled to zero on some axis has no inverse, and cannot be hit.
  if (glm::determinant(axes) == 0) return std::nullopt;
  const glm::mat3 toLocal = glm::inverse(axes);
  const Vec3 origin = toLocal * (ray.origin - WorldCenter());
  // Left unnormalised, so that distances stay in units of the world ray.
  const Vec3 direction = toLocal * ray.direction;

  // Starting from 0 ignores what lies behind the ray's origin; a ray that starts inside answers 0.
  float enters = 0;
  float leaves = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    // With size 2, origin -5 and direction 1, the sides are met at 4 and 6.
    const float atLowSide = (-half - origin[axis]) / direction[axis];
    const float atHighSide = (half - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(atLowSide, atHighSide));
    leaves = std::min(leaves, std::max(atLowSide, atHighSide));
  }
  if (enters > leaves) return std::nullopt;
  return enters;
}

}  // namespace shelfwise
