/// Stretches a skin over a row of hoops: the surface of every round shape.
#pragma once

#include <vector>

#include "engine/graphics/mesh_shapes.h"

namespace shelfwise::meshing {

struct Hoop {
  Vec3 center{0};
  /// Two radii at right angles; `cross(across, front)` points along the row. Both are zero at a closed end.
  Vec3 front{0};
  Vec3 across{0};
  Color color = kWhite;  ///< Of the band from this hoop to the next.
};

/// In a `loop` the last hoop repeats the first.
Mesh Sweep(const std::vector<Hoop>& hoops, const shapes::Round& round, bool loop);

}  // namespace shelfwise::meshing
