/*
 * Builds a box as a smaller core with a skin `radius` away from it. `Build` lays six flat faces,
 * then fills the gaps between them with quarter-round edges and ball-shaped corners if there is a
 * radius. All patches get their points from `Vertex`, which shares equal ones, and `AddTriangle`
 * settles which way round each triangle runs.
 */
#include <algorithm>

#include "engine/graphics/mesh_shapes.h"
#include "engine/graphics/meshing/require.h"

namespace shelfwise::shapes {
namespace {

/// The flat faces, edges and corners of a box, each a patch of directions from a corner of its inner core.
class BoxBuilder {
 public:
  // `core` holds half the extent of the inner box, so core plus radius reaches exactly half of
  // `size`.
  BoxBuilder(Vec3 size, float radius, int steps)
      : size(size), core(size / 2.0F - radius), radius(radius), steps(steps) {}

  Mesh Build() {
    for (int axis = 0; axis < 3; ++axis) {
      for (const float sign : {-1.0F, 1.0F}) AddFace(axis, sign);
    }
    for (int i = 0; radius > 0 && i < 8; ++i) {
      // Each bit of `i` picks the side on one axis: 5 gives (1, -1, 1).
      const Vec3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
      AddCorner(corner);
      for (int axis = 0; axis < 3; ++axis) {
        // An edge joins two corners, and only the one on the positive side adds it. That makes 12
        // edges, each laid once.
        if (corner[axis] > 0) AddEdge(corner, axis);
      }
    }
    mesh.RecalculateBounds();
    return mesh;
  }

 private:
  /// The texture is laid on from whichever side the vertex faces most, upright as seen from outside.
  Vec2 TexturePoint(Vec3 position, Vec3 normal) const {
    // Runs from -0.5 to 0.5 across the box, so adding 0.5 gives texture coordinates from 0 to 1.
    const Vec3 p = position / size;
    const Vec3 lean = glm::abs(normal);
    if (lean.z >= lean.x && lean.z >= lean.y) return Vec2(normal.z < 0 ? p.x : -p.x, p.y) + 0.5F;
    if (lean.x >= lean.y) return Vec2(normal.x > 0 ? p.z : -p.z, p.y) + 0.5F;
    return Vec2(p.x, normal.y > 0 ? p.z : -p.z) + 0.5F;
  }

  std::uint32_t Vertex(Vec3 corner, Vec3 direction) {
    // `corner` holds signs and `direction` has no negative members, so the product points into
    // that corner's own octant.
    const Vec3 normal = glm::normalize(direction * corner);
    const Vec3 position = core * corner + normal * radius;
    const auto same = std::find_if(mesh.vertices.begin(), mesh.vertices.end(), [&](const MeshVertex& vertex) {
      // The normal counts too: without a radius three faces meet at one place but keep a vertex
      // each, which leaves the edges sharp. The texture point follows from these two and needs no
      // check.
      return vertex.position == position && vertex.normal == normal;
    });
    const auto index = static_cast<std::uint32_t>(same - mesh.vertices.begin());
    if (same == mesh.vertices.end()) {
      mesh.vertices.push_back({.position = position, .normal = normal, .uv = TexturePoint(position, normal)});
    }
    return index;
  }

  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex& first = mesh.vertices[a];
    const Vec3 facing =
        glm::cross(mesh.vertices[b].position - first.position, mesh.vertices[c].position - first.position);
    // Mirrored corners reverse the order of the points, so the winding is set here by the normal
    // and callers need not care.
    if (glm::dot(facing, first.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }

  // The four points must follow one another round the quad, which is split from `a` to `c`.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

  /// The vector whose members, counted on from `axis`, are these.
  static Vec3 From(int axis, Vec3 members) {
    // For axis 1 the first member lands on y, the second on z and the third on x.
    return {members[(3 - axis) % 3], members[(4 - axis) % 3], members[2 - axis]};
  }

  void AddFace(int axis, float sign) {
    const auto at = [&](float u, float v) { return Vertex(From(axis, {sign, u, v}), From(axis, {1, 0, 0})); };
    AddQuad(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1));
  }

  void AddEdge(Vec3 corner, int axis) {
    const Vec3 farCorner = corner * From(axis, {-1, 1, 1});
    for (int i = 0; i < steps; ++i) {
      // Two steps go through (0, 2, 0), (0, 1, 1) and (0, 0, 2), which become 0, 45 and 90 degrees
      // once normalised.
      const Vec3 from = From(axis, Vec3(0, steps - i, i));
      const Vec3 to = From(axis, Vec3(0, steps - i - 1, i + 1));
      AddQuad(Vertex(corner, from), Vertex(corner, to), Vertex(farCorner, to), Vertex(farCorner, from));
    }
  }

  void AddCorner(Vec3 corner) {
    // The three numbers add up to `steps`, so the border of the patch uses the same directions as
    // the edges beside it.
    const auto at = [&](int x, int y) { return Vertex(corner, Vec3(x, y, steps - x - y)); };
    for (int x = 0; x < steps; ++x) {
      for (int y = 0; x + y < steps; ++y) {
        AddTriangle(at(x, y), at(x + 1, y), at(x, y + 1));
        // The triangle between two others, absent at the slanted border. Two steps make 3 + 1
        // triangles.
        if (x + y + 1 < steps) AddTriangle(at(x + 1, y), at(x + 1, y + 1), at(x, y + 1));
      }
    }
  }

  const Vec3 size;
  const Vec3 core;
  const float radius;
  const int steps;
  Mesh mesh;
};

}  // namespace

Mesh RoundedBox(Vec3 size, float radius, int steps) {
  const float thinnest = std::min({size.x, size.y, size.z});
  meshing::Require(thinnest > 0 && radius >= 0 && steps >= 1, "a box needs a size");
  // Short of a half, so that every face keeps some area.
  constexpr float kMostRadius = 0.499F;
  // A radius that is too large is cut down, not refused: 3 on a box 1 thick becomes 0.499.
  return BoxBuilder(size, std::min(radius, thinnest * kMostRadius), steps).Build();
}

}  // namespace shelfwise::shapes
