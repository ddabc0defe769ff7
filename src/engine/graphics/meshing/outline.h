/// Closed flat figures: ways to draw them from few points, and to fill them with triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace shelfwise::meshing {

using Outline = std::vector<Vec2>;

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// `half` followed by its mirror image across x = 0.
Outline Symmetric(Outline half);
/// The edge of a stroke `width` wide along `line`.
Outline Stroke(const std::vector<Vec2>& line, float width);
/// `outline` with every corner cut off, which doubles its points.
Outline Rounded(const Outline& outline);

/// `outline` running clockwise, as a face towards the viewer does. Refuses one that is empty or crosses itself.
Outline Clockwise(Outline outline);
/// Indices into a clockwise `outline`, three to a triangle.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

}  // namespace shelfwise::meshing
