/// Pixels that the engine keeps and the host uploads when it first draws them or finds them changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/identity.h"

namespace shelfwise {

struct Texture {
  int width = 0;
  int height = 0;
  /// Premultiplied r, g, b, a bytes; the first row is the top one and has v = 0.
  std::vector<std::uint32_t> pixels;
  /// Whoever changes the pixels raises this.
  std::uint64_t version = 1;
  bool repeats = false;
  Identity identity;
};

}  // namespace shelfwise
