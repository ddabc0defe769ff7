/// Distances inward from the four edges of a rectangle.
#pragma once

#include "engine/math.h"

namespace shelfwise {

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  // The braces fill left, top, right, bottom in the order of the fields.
  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }

  Vec2 Total() const { return {left + right, top + bottom}; }
  // Here y grows upward: insets of 10 turn (0, 0) to (100, 50) into (10, 10) to (90, 40).
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
  bool operator==(const Insets&) const = default;
};

}  // namespace shelfwise
