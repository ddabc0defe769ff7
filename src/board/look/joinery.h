/// The meshes of the furniture. They are shades of white, for a skin's materials to paint.
#pragma once

#include "engine/graphics/mesh.h"

namespace shelfwise {

/// Of planks and uprights. Those of a cabinet are centred on its cell's edges, so that neighbours share them.
inline constexpr float kPlankThickness = 0.1F;
/// From its mouth; long enough to leave any screen.
inline constexpr float kHousingLength = 9;
inline constexpr float kHousingFrontZ = -0.8F;

struct Furniture {
  /// Takes the skin's frame material.
  Mesh frame;
  /// Floor and walls, with their shading painted on; takes the skin's own material.
  Mesh lining;
};

struct Joinery {
  /// Made once for the run.
  static const Joinery& Get();

  Joinery();

  Furniture cabinet;
  Furniture openShelf;
  Furniture dispenser;
  /// A belt's housings have their mouth at the origin, and run to the right and upward from it.
  Furniture tunnel;
  Furniture shaft;
};

}  // namespace shelfwise
