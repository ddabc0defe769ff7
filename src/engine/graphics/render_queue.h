/// Culls what the renderers submit and puts it in the order that draws quickest and blends rightly.
#pragma once

#include <array>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace shelfwise {

class Camera;
class QuadRenderer;

/// Keep one between frames: refilling it allocates nothing.
class RenderQueue {
 public:
  /// Adds all that `camera` sees to the list.
  void Fill(DrawList& list, const Camera& camera);

  /// Whether any of a box, given in the space of `transform`, may be in view.
  bool Sees(const Mat4& transform, Vec3 center, Vec3 size) const;
  void AddMesh(const MeshStyle& style, const MeshInstance& instance, Vec3 position, bool foreground);
  void AddQuads(const QuadRenderer& renderer);

 private:
  struct MeshEntry {
    MeshStyle style;
    MeshInstance instance;
    bool foreground;
  };
  struct QuadEntry {
    const QuadRenderer* renderer;
    float depth;
    std::size_t arrival;
  };
  /// Opaque meshes rank by their size and transparent ones by their depth.
  struct MeshOrder {
    bool transparent;
    float rank;
    std::uintptr_t mesh;
    std::uintptr_t texture;
    float depth;
    std::size_t entry;
    auto operator<=>(const MeshOrder&) const = default;
  };

  float DepthOf(Vec3 position) const { return glm::dot(depthPlane, Vec4(position, 1)); }
  void FlushMeshes(DrawList& list);
  void FlushQuads(DrawList& list, const Camera& camera);

  std::array<Vec4, 6> frustum;  ///< Planes that face inward.
  Vec4 depthPlane{0};
  std::vector<MeshEntry> meshes;
  std::vector<MeshOrder> meshOrder;
  std::vector<QuadEntry> quads;
};

}  // namespace shelfwise
