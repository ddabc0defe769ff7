/*
 * Drops a flat sheet along z onto the front of a solid. It gathers the solid's triangles that face
 * the viewer under the sheet, gives each sheet vertex the depth and normal of the nearest one, and
 * then lifts the whole sheet by a single amount. Smaller z is nearer to the viewer throughout, so
 * nearest means least z and lifting means subtracting.
 */
#include "engine/graphics/meshing/projection.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/graphics/meshing/outline.h"
#include "engine/graphics/meshing/require.h"

namespace shelfwise::meshing {
namespace {

/// The gap under a print, as a share of the solid's diagonal: enough for the depth buffer to tell them apart.
constexpr float kClearance = 0.003F;
/// How finely each triangle of a print is searched for a surface that bulges through it.
constexpr int kProbeSteps = 4;
// Keeps a point on the edge between two triangles from being missed by both through rounding.
constexpr float kEdgeTolerance = 1e-4F;

using Triangle = std::array<MeshVertex, 3>;

Triangle TriangleAt(const Mesh& mesh, std::size_t first) {
  return {mesh.vertices[mesh.indices[first]], mesh.vertices[mesh.indices[first + 1]],
          mesh.vertices[mesh.indices[first + 2]]};
}

// `u` is the share of the second corner and `v` of the third. The blended normal is not of unit
// length, so `Project` normalises it.
MeshVertex Blend(const Triangle& corners, float u, float v) {
  const auto& [a, b, c] = corners;
  const float w = 1 - u - v;
  return {.position = w * a.position + u * b.position + v * c.position,
          .normal = w * a.normal + u * b.normal + v * c.normal};
}

/// The triangles of `target` that face the viewer and may lie behind `sheet`.
std::vector<Triangle> TrianglesBehind(const Mesh& sheet, const Mesh& target) {
  // Relies on the sheet's bounds being up to date; only x and y count here.
  const Rect area{Vec2(sheet.boundsMin), Vec2(sheet.boundsMax)};
  std::vector<Triangle> found;
  for (std::size_t i = 0; i < target.indices.size(); i += 3) {
    const Triangle triangle = TriangleAt(target, i);
    const Vec2 a(triangle[0].position);
    const Vec2 b(triangle[1].position);
    const Vec2 c(triangle[2].position);
    const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    // Clockwise on screen means facing the viewer. Edge-on triangles give 0 and drop out, which
    // also keeps the divisor in `NearestAt` from being zero.
    if (Cross(b - a, c - a) < 0 && bounds.Overlaps(area)) found.push_back(triangle);
  }
  return found;
}

std::optional<MeshVertex> NearestAt(Vec2 point, const std::vector<Triangle>& surface) {
  std::optional<MeshVertex> nearest;
  for (const Triangle& triangle : surface) {
    const Vec2 a(triangle[0].position);
    const Vec2 ab = Vec2(triangle[1].position) - a;
    const Vec2 ac = Vec2(triangle[2].position) - a;
    // Solves point - a = u * ab + v * ac. With ab (0, 4), ac (4, 0) and the point at (1, 1) from
    // a, both shares are -4 / -16 = 0.25.
    const float u = Cross(point - a, ac) / Cross(ab, ac);
    const float v = Cross(ab, point - a) / Cross(ab, ac);
    if (u < -kEdgeTolerance || v < -kEdgeTolerance || u + v > 1 + kEdgeTolerance) continue;
    const MeshVertex hit = Blend(triangle, u, v);
    if (!nearest || hit.position.z < nearest->position.z) nearest = hit;
  }
  return nearest;
}

/// How far `surface` comes through `triangle` between its corners.
float Bulge(const Triangle& triangle, const std::vector<Triangle>& surface) {
  float deepest = 0;
  // Four steps make 15 probes per triangle, its corners included. A probe with no surface behind
  // it is passed over.
  for (int u = 0; u <= kProbeSteps; ++u) {
    for (int v = 0; u + v <= kProbeSteps; ++v) {
      const Vec2 share = Vec2(u, v) / static_cast<float>(kProbeSteps);
      const Vec3 probe = Blend(triangle, share.x, share.y).position;
      if (const auto hit = NearestAt(Vec2(probe), surface)) deepest = std::max(deepest, probe.z - hit->position.z);
    }
  }
  return deepest;
}

}  // namespace

Mesh Project(Mesh sheet, const Mesh& target) {
  const std::vector<Triangle> surface = TrianglesBehind(sheet, target);
  for (MeshVertex& vertex : sheet.vertices) {
    const auto hit = NearestAt(Vec2(vertex.position), surface);
    Require(hit.has_value(), "a print runs over the edge of what it is printed on");
    vertex.position.z = hit->position.z;
    vertex.normal = glm::normalize(hit->normal);
  }
  // Must wait until all the vertices lie on the surface, since the bulge is measured from their
  // new depths.
  float bulge = 0;
  for (std::size_t i = 0; i < sheet.indices.size(); i += 3) {
    bulge = std::max(bulge, Bulge(TriangleAt(sheet, i), surface));
  }
  // One lift for all keeps the sheet's shape. A bulge of 0.2 on a solid with a diagonal of 10
  // gives 0.23.
  const float lift = bulge + kClearance * glm::length(target.Size());
  for (MeshVertex& vertex : sheet.vertices) vertex.position.z -= lift;
  sheet.RecalculateBounds();
  return sheet;
}

}  // namespace shelfwise::meshing
