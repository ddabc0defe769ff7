/*
 * Builds a rotation from three angles and takes it apart again, both in the order y, x, z.
 */
#include "engine/math.h"

#include <glm/gtx/euler_angles.hpp>

namespace shelfwise {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor acts first, so z turns before x.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  Vec3 radians;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
  return glm::degrees(radians);
}

}  // namespace shelfwise
