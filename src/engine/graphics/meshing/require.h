/// How the mesher refuses measures that make no solid.
#pragma once

#include <stdexcept>

namespace shelfwise::meshing {

inline void Require(bool holds, const char* reason) {
  if (!holds) throw std::invalid_argument(reason);
}

}  // namespace shelfwise::meshing
