/*
 * Helpers without shared state for text markup, scene objects and angles.
 */
#include "toolkit/utils/common_functions.h"

#include <cmath>

#include "engine/scene_object.h"

namespace shelfwise {
namespace {

/// 0 when either has no length.
float DegreesBetween(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15F) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
}

}  // namespace

std::string CommonFunctions::HighlightText(std::string_view text, std::string_view color) {
  std::string marked;
  for (const char letter : text) {
    if (letter == '[') {
      marked += fmt::format("<color={}>", color);
    } else if (letter == ']') {
      marked += "</color>";
    } else {
      marked += letter;
    }
  }
  return marked;
}

void CommonFunctions::SetRootThenDontDestroy(SceneObject& object) { object.KeepAcrossScenes(); }

bool CommonFunctions::IsInLayerMask(const SceneObject& object, std::uint32_t mask) {
  // Layer 3 is the bit worth 8, so a mask of 10 holds layers 1 and 3.
  return (mask & (1U << object.Layer())) != 0;
}

float CommonFunctions::GetAngle360(Vec3 from, Vec3 to) {
  const float angle = DegreesBetween(from, to);
  // Only the sign of `to.x` picks the side: from up to left is 90 degrees apart and gives 270.
  return to.x < 0 ? 360 - angle : angle;
}

}  // namespace shelfwise
