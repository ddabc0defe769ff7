/// Builds one mesh out of painted and placed shapes.
///
///     MeshRecipe shelf;
///     shelf.Add(shapes::RoundedBox({1.6F, 0.08F, 1}, 0.02F), {.color = wood});
///     shelf.AddMirrored(shapes::RoundedBox({0.08F, 1, 1}, 0.02F), {.color = wood, .at = {0.8F, 0.5F, 0}});
///     Mesh mesh = shelf.Build();
#pragma once

#include <optional>

#include "engine/color.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_shapes.h"

namespace shelfwise {

/// How a shape is painted, and where it goes: scaled, then rotated, then moved.
struct MeshPart {
  Color color = kWhite;          ///< Multiplies the shape's own colours.
  std::optional<float> gloss{};  ///< Replaces the shape's own, which for a new shape is 0.
  Vec3 at{0};
  Vec3 rotate{0};  ///< Degrees, as `FromEuler`.
  Vec3 scale{1};
};

class MeshRecipe {
 public:
  /// `shape` may be another recipe's mesh.
  MeshRecipe& Add(Mesh shape, const MeshPart& part = {});
  /// Adds the part and its mirror image across x = 0.
  MeshRecipe& AddMirrored(Mesh shape, const MeshPart& part = {});
  /// Adds the part `count` times, evenly round `axis`.
  MeshRecipe& AddAround(Mesh shape, const MeshPart& part, int count, Vec3 axis = {0, 1, 0});
  /// Prints a flat `sheet` on what has been added so far, as if thrown on it along +z: a label, an eye, a seed.
  /// It bends only at its own corners. Throws `std::invalid_argument` when a corner misses.
  MeshRecipe& Print(Mesh sheet);

  const Mesh& Build() const { return mesh; }

 private:
  Mesh mesh;
};

}  // namespace shelfwise
