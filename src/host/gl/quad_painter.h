/// Draws quad lists: the interface, sprites and particles.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/graphics/quad_list.h"
#include "host/gl/gl_object.h"
#include "host/gl/render_stats.h"
#include "host/gl/shader_program.h"
#include "host/gl/texture_cache.h"

namespace shelfwise {

class QuadPainter {
 public:
  explicit QuadPainter(TextureCache& textures);

  /// `scale` is the target's pixels to one of the pixels that clips and holes are given in.
  void SetPixelScale(Vec2 scale) { pixelScale = scale; }
  /// Draws a run of the batches of `list`. The depth test is the caller's to set.
  void Draw(const QuadList& list, std::span<const QuadList::Batch> batches, const Mat4& toClipSpace,
            RenderStats& stats);

 private:
  void Upload(std::span<const QuadVertex> vertices);
  void Apply(const QuadStyle& style, const Mat4& toClipSpace);
  void ApplyClip(const std::optional<Rect>& clip) const;
  void ApplyHoles(const ShaderProgram& program, const QuadStyle& style) const;
  const ShaderProgram& ProgramFor(const QuadStyle& style);

  TextureCache& textures;
  std::array<std::optional<ShaderProgram>, 4> programs;
  GlVertexArray layout;
  GlBuffer vertexBuffer;
  GlBuffer indexBuffer;
  std::size_t indexedQuads = 0;
  Vec2 pixelScale{1};
};

}  // namespace shelfwise
