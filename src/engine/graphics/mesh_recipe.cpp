/*
 * Paints and places each shape on its own copy, then appends it to the one mesh being built. Order
 * matters only for printing, which projects onto the parts added before it.
 */
#include "engine/graphics/mesh_recipe.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/graphics/meshing/projection.h"
#include "engine/graphics/meshing/require.h"

namespace shelfwise {
namespace {

Color Unpack(std::uint32_t packed) {
  // Red is in the lowest eight bits and alpha in the highest, each mapped from 0..255 to 0..1.
  const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
  return {channel(0), channel(8), channel(16), channel(24)};
}

Mesh Placed(Mesh shape, const MeshPart& part) {
  // `Mesh::Transform` inverts the matrix, which a scale of 0 on one axis would make impossible.
  meshing::Require(part.scale.x * part.scale.y * part.scale.z != 0, "a scale of 0 leaves nothing");
  for (MeshVertex& vertex : shape.vertices) {
    vertex.color = (Unpack(vertex.color) * part.color).Packed();
    vertex.gloss = part.gloss.value_or(vertex.gloss);
  }
  const Mat4 identity(1);
  shape.Transform(glm::translate(identity, part.at) * glm::mat4_cast(FromEuler(part.rotate)) *
                  glm::scale(identity, part.scale));
  return shape;
}

}  // namespace

MeshRecipe& MeshRecipe::Add(Mesh shape, const MeshPart& part) {
  mesh.Append(Placed(std::move(shape), part));
  return *this;
}

MeshRecipe& MeshRecipe::AddMirrored(Mesh shape, const MeshPart& part) {
  const Mesh placed = Placed(std::move(shape), part);
  mesh.Append(placed);
  // The default white and unset gloss leave the paint of the placed part as it is, and `Transform`
  // mends the winding of the mirror image.
  return Add(placed, {.scale = {-1, 1, 1}});
}

MeshRecipe& MeshRecipe::AddAround(Mesh shape, const MeshPart& part, int count, Vec3 axis) {
  meshing::Require(count > 0 && glm::length(axis) > 0, "a ring of copies needs a count and an axis");
  Mesh copy = Placed(std::move(shape), part);
  // For a count of 4 the copies stand at 0, 90, 180 and 270 degrees from where the part was
  // placed.
  const Mat4 step = glm::rotate(Mat4(1), 2 * kPi / static_cast<float>(count), axis);
  for (int i = 0; i < count; ++i) {
    mesh.Append(copy);
    copy.Transform(step);
  }
  return *this;
}

MeshRecipe& MeshRecipe::Print(Mesh sheet) {
  // The projection is finished before the sheet is appended, so a sheet never lands on itself.
  mesh.Append(meshing::Project(std::move(sheet), mesh));
  return *this;
}

}  // namespace shelfwise
