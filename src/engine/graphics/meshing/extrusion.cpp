/*
 * Turns a closed outline into a solid with two faces and a rim, or into a single flat face. Both
 * ways in put the outline through `meshing::Clockwise` first, because the outward normals and the
 * triangles rely on that direction and on neighbouring points being distinct. A solid shrinks the
 * outline by its bevel, fills the smaller figure for both faces, and lets the rim join it to the
 * full outline.
 */
#include <algorithm>
#include <utility>

#include "engine/graphics/mesh_recipe.h"
#include "engine/graphics/meshing/outline.h"
#include "engine/graphics/meshing/require.h"

namespace shelfwise::shapes {
namespace {

using meshing::Outline;

constexpr Vec3 kTowardsViewer{0, 0, -1};
/// Stops the bevel of a needle-sharp corner from reaching across the figure.
constexpr float kLeastMiterCosine = 0.2F;

/// Points out of a clockwise outline, from the edge that starts at `corner`.
Vec2 EdgeNormal(const Outline& outline, std::size_t corner) {
  // Both indices wrap, so a caller can pass `i + size - 1` for the edge before corner `i` without
  // going below zero.
  const Vec2 along = outline[(corner + 1) % outline.size()] - outline[corner % outline.size()];
  return glm::normalize(Vec2(-along.y, along.x));
}

Outline Inset(const Outline& outline, float distance) {
  Outline inset = outline;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = EdgeNormal(outline, i + outline.size() - 1);
    const Vec2 after = EdgeNormal(outline, i);
    // Dividing by one plus the cosine moves both edges in by exactly `distance`. A square's corner
    // with normals (-1, 0) and (0, 1) has a divisor of 1, so a distance of 0.1 moves it by (0.1,
    // -0.1).
    inset[i] -= (before + after) * (distance / std::max(1 + glm::dot(before, after), kLeastMiterCosine));
  }
  return inset;
}

Mesh Face(const Outline& points, std::vector<std::uint32_t> triangles) {
  Mesh face{.indices = std::move(triangles)};
  for (const Vec2& point : points) face.vertices.push_back({.position = Vec3(point, 0), .normal = kTowardsViewer});
  face.RecalculateBounds();
  // Needs the bounds of all the points, hence a second pass over them.
  for (MeshVertex& vertex : face.vertices) vertex.uv = Vec2(vertex.position - face.boundsMin) / Vec2(face.Size());
  return face;
}

/// The vertices across the rim at one corner, front to back. Their normals make the bevel look round.
void AddRimColumn(Mesh& rim, Vec2 outer, Vec2 inner, Vec2 normal, float half, float bevel) {
  // A `half` of 1 and a bevel of 0.25 give rows at z -1, -0.75, 0.75 and 1. No bevel leaves only
  // the two outer rows; a bevel equal to `half` leaves three, as both outer rows would meet at z
  // 0.
  if (bevel > 0) rim.vertices.push_back({.position = Vec3(inner, -half), .normal = kTowardsViewer});
  rim.vertices.push_back({.position = Vec3(outer, bevel - half), .normal = Vec3(normal, 0)});
  if (bevel < half) rim.vertices.push_back({.position = Vec3(outer, half - bevel), .normal = Vec3(normal, 0)});
  if (bevel > 0) rim.vertices.push_back({.position = Vec3(inner, half), .normal = -kTowardsViewer});
}

Mesh Rim(const Outline& outline, const Outline& inset, float half, float bevel, float crease) {
  const std::size_t count = outline.size();
  const float leastCosine = std::cos(glm::radians(crease));
  Mesh rim;
  for (std::size_t edge = 0; edge < count; ++edge) {
    const Vec2 own = EdgeNormal(outline, edge);
    const auto first = static_cast<std::uint32_t>(rim.vertices.size());
    // Each edge gets its own two columns, so a sharp corner can hold two normals. The start corner
    // is compared with the edge before, the end corner with the edge after.
    for (const auto& [corner, otherEdge] : {std::pair{edge, edge + count - 1}, {(edge + 1) % count, edge + 1}}) {
      const Vec2 other = EdgeNormal(outline, otherEdge);
      const Vec2 normal = glm::dot(own, other) > leastCosine ? glm::normalize(own + other) : own;
      AddRimColumn(rim, outline[corner], inset[corner], normal, half, bevel);
    }
    // Both columns have the same number of rows, so `a + rows` is the point beside `a` at the
    // edge's other end.
    const std::uint32_t rows = (static_cast<std::uint32_t>(rim.vertices.size()) - first) / 2;
    for (std::uint32_t a = first; a + 1 < first + rows; ++a) {
      rim.indices.insert(rim.indices.end(), {a, a + 1, a + rows + 1, a, a + rows + 1, a + rows});
    }
  }
  rim.RecalculateBounds();
  return rim;
}

/// Whether every edge of a clockwise outline is in plain view from `point`.
bool SeesAllEdges(Vec2 point, const Outline& outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (glm::dot(outline[i] - point, EdgeNormal(outline, i)) <= 0) return false;
  }
  return true;
}

}  // namespace

Mesh Extrusion(std::vector<Vec2> outline, float depth, float bevel, float crease) {
  meshing::Require(depth > 0 && bevel >= 0 && bevel <= depth / 2, "an extrusion needs a depth of twice its bevel");
  outline = meshing::Clockwise(std::move(outline));
  const Outline inset = Inset(outline, bevel);
  // Both faces share these triangles. A bevel too wide for the figure can fold the inset, and then
  // no ear is found and this throws.
  const Mesh face = Face(inset, meshing::Triangulate(inset));
  return MeshRecipe()
      .Add(face, {.at = {0, 0, -depth / 2}})
      .Add(face, {.at = {0, 0, depth / 2}, .scale = {1, 1, -1}})
      .Add(Rim(outline, inset, depth / 2, bevel, crease))
      .Build();
}

Mesh Sheet(std::vector<Vec2> outline) {
  outline = meshing::Clockwise(std::move(outline));
  const auto count = static_cast<std::uint32_t>(outline.size());
  Vec2 middle(0);
  for (const Vec2& point : outline) middle += point / static_cast<float>(count);
  // The fan works only if the middle lies strictly inside each edge; otherwise some of its
  // triangles would turn over.
  if (count <= 4 || !SeesAllEdges(middle, outline)) return Face(outline, meshing::Triangulate(outline));

  // A fan has a corner in the middle, so that a print hugs a rounded surface.
  std::vector<std::uint32_t> fan;
  // `count` is the index the middle gets once it is pushed below. Five corners give {5, 0, 1} up
  // to {5, 4, 0}.
  for (std::uint32_t i = 0; i < count; ++i) fan.insert(fan.end(), {count, i, (i + 1) % count});
  outline.push_back(middle);
  return Face(outline, std::move(fan));
}

}  // namespace shelfwise::shapes
