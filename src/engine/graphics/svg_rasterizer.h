/// The host's way of turning SVG text into pixels.
#pragma once

#include <string_view>

#include "engine/graphics/texture.h"

namespace shelfwise {

class SvgRasterizer {
 public:
  virtual ~SvgRasterizer() = default;
  /// The drawing, `width` pixels wide and as high as its shape asks; no pixels when it cannot be read.
  virtual Texture Rasterize(std::string_view svg, int width) = 0;
};

}  // namespace shelfwise
