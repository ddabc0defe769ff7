/// Draws mesh lists, one instanced call for each batch.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "host/gl/gl_object.h"
#include "host/gl/render_stats.h"
#include "host/gl/shader_program.h"
#include "host/gl/texture_cache.h"

namespace shelfwise {

class MeshPainter {
 public:
  explicit MeshPainter(TextureCache& textures) : textures(textures) {}

  /// Draws a run of the batches of `list`. The depth test is the caller's to set.
  void Draw(const MeshList& list, std::span<const MeshList::Batch> batches, const Mat4& toClipSpace,
            RenderStats& stats);
  /// Frees the copies of meshes that no longer exist. Call before each frame.
  void DropExpired();

 private:
  struct Copy {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    std::weak_ptr<const void> original;
  };

  void Bind(const Mesh& mesh);
  void BindInstances(int first) const;
  const ShaderProgram& ProgramFor(const MeshStyle& style);

  TextureCache& textures;
  std::array<std::optional<ShaderProgram>, 8> programs;
  std::unordered_map<const Mesh*, Copy> copies;
  GlBuffer instanceBuffer;
};

}  // namespace shelfwise
