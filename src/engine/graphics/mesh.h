/// A solid made of triangles, coloured by its vertices.
///
/// The world is left-handed with y up, and the viewer looks along +z, so the face of a good is towards -z.
/// Winding: for a triangle a, b, c, `cross(b - a, c - a)` points outward, which is CLOCKWISE on the screen when
/// it is seen from outside. Back faces may be culled.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/graphics/identity.h"
#include "engine/math.h"

namespace shelfwise {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  std::uint32_t color = 0xFFFFFFFF;  ///< As `Color::Packed`.
  float gloss = 0;                   ///< 0 is matt, 1 has the full highlight.
  Vec2 uv{0};                        ///< From the bottom left of a texture.
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  ///< Three to a triangle.
  Vec3 boundsMin{0};
  Vec3 boundsMax{0};
  Identity identity;  ///< The host uploads a mesh once: after it has been drawn, change it only by assigning to it.

  /// Meshes a recipe (see docs/goods.md). Throws a `std::exception` that gives `name` and the reason when it is
  /// malformed.
  static Mesh FromJson(const nlohmann::ordered_json& recipe, std::string_view name);

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Vec3 Size() const { return boundsMax - boundsMin; }
  Vec3 Center() const { return (boundsMin + boundsMax) / 2.0F; }

  /// These three keep the bounds up to date.
  void Append(const Mesh& other);
  /// A `matrix` that mirrors leaves the triangles facing outward.
  void Transform(const Mat4& matrix);
  void RecalculateBounds();
};

}  // namespace shelfwise
