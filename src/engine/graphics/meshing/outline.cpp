/*
 * Draws closed outlines from a few points, brings them to one direction, and cuts them into
 * triangles. `Clockwise` is the gate between the two halves: it drops repeated points and refuses
 * figures that cross themselves or enclose nothing, and `Triangulate` counts on its result.
 * Filling works by cutting off one ear after another until a single triangle is left.
 */
#include "engine/graphics/meshing/outline.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/graphics/mesh_shapes.h"
#include "engine/graphics/meshing/require.h"

namespace shelfwise::meshing {
namespace {

bool OnOppositeSides(Vec2 from, Vec2 to, Vec2 p, Vec2 q) {
  // The product is negative only if both points lie clear of the line, so edges that merely touch
  // or share a corner do not count as crossing.
  return Cross(to - from, p - from) * Cross(to - from, q - from) < 0;
}

bool CrossesItself(const Outline& outline) {
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    // Starts two edges on, since neighbouring edges always share a corner.
    for (std::size_t j = i + 2; j < outline.size(); ++j) {
      const Vec2 end = outline[(j + 1) % outline.size()];
      if (OnOppositeSides(outline[i], outline[i + 1], outline[j], end) &&
          OnOppositeSides(outline[j], end, outline[i], outline[i + 1])) {
        return true;
      }
    }
  }
  return false;
}

/// Whether the corner at `b` can be cut off without taking in any other of the `remaining` points.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const Outline& outline, const std::vector<std::uint32_t>& remaining) {
  // A left turn is a dent in a clockwise outline, and cutting it would add area instead of
  // removing it.
  if (Cross(b - a, c - b) > 0) return false;
  return std::none_of(remaining.begin(), remaining.end(), [&](std::uint32_t index) {
    const Vec2 p = outline[index];
    // Compares places, not indices, so another point at the same spot as a corner does not block
    // the ear.
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 && Cross(a - c, p - c) <= 0;
  });
}

/// The ear with the shortest cut, which keeps triangles compact.
std::size_t BestEar(const Outline& outline, const std::vector<std::uint32_t>& remaining) {
  const std::size_t count = remaining.size();
  std::size_t best = count;
  float shortest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = outline[remaining[(i + count - 1) % count]];
    const Vec2 after = outline[remaining[(i + 1) % count]];
    const float cut = glm::distance(before, after);
    // The cheap length test comes first, so that the search through all points runs only for a cut
    // that could win.
    if (cut < shortest && IsEar(before, outline[remaining[i]], after, outline, remaining)) {
      shortest = cut;
      best = i;
    }
  }
  Require(best < count, "an outline cannot be filled: is its bevel too wide?");
  return best;
}

}  // namespace

Outline Symmetric(Outline half) {
  // Walks backwards so that the outline stays one closed loop. Points on the axis are not doubled:
  // (0, 1), (1, 0), (0, -1) gains only (-1, 0).
  for (std::size_t i = half.size(); i-- > 0;) {
    const Vec2 point = half[i];
    if (point.x != 0) half.emplace_back(-point.x, point.y);
  }
  return half;
}

Outline Stroke(const std::vector<Vec2>& line, float width) {
  Require(line.size() >= 2 && width > 0, "a line needs two points and a width");
  Outline outline(2 * line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Runs from the point before to the point after, which averages the direction at a bend; an
    // end uses its only segment.
    const Vec2 along = line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1];
    Require(along != Vec2(0), "a line doubles back on itself");
    const Vec2 aside = glm::normalize(Vec2(-along.y, along.x)) * (width / 2);
    outline[i] = line[i] + aside;
    // One side is filled forwards and the other backwards. A line from (0, 0) to (4, 0) of width 2
    // gives (0, 1), (4, 1), (4, -1), (0, -1).
    outline[outline.size() - 1 - i] = line[i] - aside;
  }
  return outline;
}

Outline Rounded(const Outline& outline) {
  Outline rounded;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 next = outline[(i + 1) % outline.size()];
    // An edge from (0, 0) to (4, 0) keeps (1, 0) and (3, 0), and the corners themselves vanish.
    rounded.push_back(glm::mix(outline[i], next, 0.25F));
    rounded.push_back(glm::mix(outline[i], next, 0.75F));
  }
  return rounded;
}

Outline Clockwise(Outline outline) {
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  // One removal is enough, because neighbours already differ by now.
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  Require(!CrossesItself(outline), "an outline crosses itself");
  float area = 0;
  // Sums to twice the area, positive when counterclockwise: (0, 0), (1, 0), (1, 1), (0, 1) gives 2
  // and is reversed.
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  Require(outline.size() >= 3 && area != 0, "an outline encloses nothing");
  if (area > 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

std::vector<std::uint32_t> Triangulate(const Outline& outline) {
  std::vector<std::uint32_t> remaining(outline.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  std::vector<std::uint32_t> triangles;
  for (std::size_t count = remaining.size(); count >= 3; --count) {
    // The last three corners are taken as they are. An outline of n corners gives n - 2 triangles.
    const std::size_t ear = count == 3 ? 0 : BestEar(outline, remaining);
    for (const std::size_t corner : {ear + count - 1, ear, ear + 1}) triangles.push_back(remaining[corner % count]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  return triangles;
}

}  // namespace shelfwise::meshing

namespace shelfwise::shapes {

std::vector<Vec2> Oval(Vec2 radii, int corners) {
  std::vector<Vec2> outline;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    // Starts at the top and runs clockwise: four corners with radii (2, 1) give (0, 1), (2, 0),
    // (0, -1), (-2, 0).
    outline.push_back(radii * Vec2(std::sin(angle), std::cos(angle)));
  }
  return outline;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline = Oval({1, 1}, 2 * points);
  // Even corners are the tips, so the first tip points straight up.
  for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
  return outline;
}

}  // namespace shelfwise::shapes
