/// The driver's copies of the engine's textures.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/texture.h"
#include "host/gl/gl_object.h"

namespace shelfwise {

class TextureCache {
 public:
  /// Uploads the pixels first when they are new or have changed.
  void Bind(const Texture& texture);
  /// Frees the copies of textures that no longer exist. Call before each frame.
  void DropExpired();

 private:
  struct Copy {
    GlTexture texture;
    std::weak_ptr<const void> original;
    std::uint64_t version = 0;
  };

  std::unordered_map<const Texture*, Copy> copies;
};

}  // namespace shelfwise
