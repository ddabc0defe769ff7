/// Where the portrait game sits in a window, and how large a window suits a desktop.
#pragma once

#include "engine/math.h"

namespace shelfwise {

/// The largest centred rectangle of whole pixels in `window` whose shape is between 3:4 and 9:21.
Rect GameArea(glm::ivec2 window);

/// A 9:16 window that fits in the usable part of a desktop, with room for its title bar.
glm::ivec2 WindowSizeFor(glm::ivec2 desktop);

}  // namespace shelfwise
