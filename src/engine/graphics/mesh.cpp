/*
 * Joins and moves triangle meshes while keeping their bounds, normals and winding consistent.
 */
#include "engine/graphics/mesh.h"

#include <utility>

namespace shelfwise {

void Mesh::Append(const Mesh& other) {
  // An empty mesh has no extent, and its bounds would otherwise stretch these.
  if (other.vertices.empty()) return;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  boundsMin = first == 0 ? other.boundsMin : glm::min(boundsMin, other.boundsMin);
  boundsMax = first == 0 ? other.boundsMax : glm::max(boundsMax, other.boundsMax);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // Indices count from the start of their own mesh: after 4 vertices, the other's index 2 becomes
  // 6.
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

void Mesh::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals square to the surface under uneven scaling. It needs a
  // matrix that can be inverted, so no scale may be 0.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (MeshVertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(forNormals * vertex.normal);
  }
  // A negative determinant means a mirror, which turns triangles inside out; swapping two corners
  // turns them back.
  if (glm::determinant(linear) < 0) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  }
  RecalculateBounds();
}

void Mesh::RecalculateBounds() {
  boundsMin = boundsMax = vertices.empty() ? Vec3(0) : vertices.front().position;
  for (const MeshVertex& vertex : vertices) {
    boundsMin = glm::min(boundsMin, vertex.position);
    boundsMax = glm::max(boundsMax, vertex.position);
  }
}

}  // namespace shelfwise
