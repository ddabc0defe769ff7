/// The part of a texture that one picture or glyph takes up.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/math.h"

namespace shelfwise {

struct TextureRegion {
  const Texture* texture = nullptr;
  Vec2 bottomLeft{0, 1};  ///< Texture coordinates.
  Vec2 topRight{1, 0};

  /// The texture coordinates of a point given from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 At(Vec2 fraction) const { return glm::mix(bottomLeft, topRight, fraction); }
};

}  // namespace shelfwise
