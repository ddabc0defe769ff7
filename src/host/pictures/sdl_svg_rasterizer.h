/// Draws SVG with SDL2_image.
#pragma once

#include "engine/graphics/svg_rasterizer.h"

namespace shelfwise {

class SdlSvgRasterizer final : public SvgRasterizer {
 public:
  Texture Rasterize(std::string_view svg, int width) override;
};

}  // namespace shelfwise
