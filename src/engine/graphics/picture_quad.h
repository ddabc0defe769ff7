/// The corners of a flat picture that hangs anywhere in space.
#pragma once

#include <array>

#include "engine/color.h"
#include "engine/graphics/quad_list.h"
#include "engine/graphics/texture_region.h"

namespace shelfwise {

/// `across` and `up` are the whole bottom and left edges.
inline std::array<QuadVertex, 4> PictureQuad(Vec3 center, Vec3 across, Vec3 up, const TextureRegion& region,
                                             Color color) {
  const std::uint32_t packed = color.Packed();
  const auto corner = [&](float x, float y) {
    return QuadVertex{center + across * (x - 0.5F) + up * (y - 0.5F), region.At({x, y}), packed};
  };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

}  // namespace shelfwise
