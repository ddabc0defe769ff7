/// Draws a whole draw list with OpenGL ES 3.0.
#pragma once

#include "engine/graphics/draw_list.h"
#include "host/gl/mesh_painter.h"
#include "host/gl/quad_painter.h"

namespace shelfwise {

/// Needs the same current context for all its life.
class FramePainter {
 public:
  /// Covers the bound framebuffer, which is `size` pixels large and has a depth buffer.
  RenderStats Draw(const DrawList& list, glm::ivec2 size);

 private:
  void DrawWorld(const DrawList& list, const MeshList& meshList, const QuadList& quadList);
  void DrawScreen(const DrawList& list, std::span<const QuadList::Batch> batches);

  TextureCache textures;
  MeshPainter meshes{textures};
  QuadPainter quads{textures};
  RenderStats stats;
};

}  // namespace shelfwise
