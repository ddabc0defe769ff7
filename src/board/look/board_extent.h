/// How much room a board takes, and where there is room for one more shelf.
#pragma once

#include <optional>

#include "engine/math.h"

namespace shelfwise {

class StageSetup;

/// The cells of the standing shelves and the open stretches of the belts, in the world's x and y. None for an empty
/// board.
std::optional<Rect> BoardExtent(const StageSetup& setup);

/// A grid position just under the board that no shelf or belt uses. The camera makes room once a shelf there has been
/// given to `StageSetup::AddShelf`.
Vec2 ExtraShelfPosition(const StageSetup& setup);

}  // namespace shelfwise
