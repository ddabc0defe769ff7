/// Everything that one frame shows, as plain data for the host to draw.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/graphics/quad_list.h"
#include "engine/math.h"

namespace shelfwise {

struct Mesh;

/// What differs between the copies of a mesh that one call draws. Laid out as the host uploads it.
struct MeshInstance {
  std::array<Vec4, 3> transformRows;  ///< The top three rows of the local-to-world matrix.
  Color color;
  Vec3 specular{1};
  float vertexColorWeight = 1;  ///< 0 draws every vertex white.
  Vec4 uvRect{0, 1, 1, -1};     ///< Offset, then scale: from the mesh's uv to the texture's.
};

/// What consecutive instances must share to be drawn in one call.
struct MeshStyle {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;
  bool lit = true;
  bool transparent = false;
  bool mirrored = false;  ///< The transform turns the triangles inside out.
  bool operator==(const MeshStyle&) const = default;
};

/// Meshes in drawing order, batched.
struct MeshList {
  struct Batch {
    MeshStyle style;
    int firstInstance = 0;
    int instanceCount = 0;
  };

  std::vector<MeshInstance> instances;
  std::vector<Batch> batches;

  void Add(const MeshStyle& style, const MeshInstance& instance) {
    if (batches.empty() || batches.back().style != style) {
      batches.push_back({style, static_cast<int>(instances.size()), 0});
    }
    ++batches.back().instanceCount;
    instances.push_back(instance);
  }

  /// Keeps the memory, so that refilling allocates nothing.
  void Clear() {
    instances.clear();
    batches.clear();
  }
};

/// Drawn in this order: the world, the `screenQuads` below `kForegroundSortOrder`, the foreground, the other
/// `screenQuads`. Within the world and the foreground: opaque meshes, the leading quads with a negative sort order,
/// transparent meshes, the other quads.
struct DrawList {
  /// Canvases from this sort order up cover the foreground.
  static constexpr int kForegroundSortOrder = 5;

  Vec2 screenSize{1};  ///< The pixels that `screenQuads` count in; the host may draw to more or fewer.
  Color clearColor = kBlack;
  Mat4 view{1};
  Mat4 projection{1};

  MeshList meshes;
  QuadList worldQuads;  ///< World units; hidden by meshes in front of them.
  MeshList foregroundMeshes;
  QuadList foregroundQuads;  ///< World units.
  QuadList screenQuads;      ///< Pixels, by rising sort order.

  void Clear() {
    meshes.Clear();
    worldQuads.Clear();
    foregroundMeshes.Clear();
    foregroundQuads.Clear();
    screenQuads.Clear();
  }
};

/// Replaces the list's contents by what the main camera and the canvases show now. Keep the list between frames:
/// refilling it allocates nothing. It points to the run's meshes and textures, so draw it before the next frame runs.
void FillDrawList(DrawList& list);

}  // namespace shelfwise
