/// Lays a flat sheet on the front of a solid.
#pragma once

#include "engine/graphics/mesh.h"

namespace shelfwise::meshing {

/// `sheet` with each corner moved along z to just in front of `target`, and lit like the surface beneath it.
Mesh Project(Mesh sheet, const Mesh& target);

}  // namespace shelfwise::meshing
