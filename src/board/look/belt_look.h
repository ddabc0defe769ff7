/// What a conveyor looks like: running treads, and the housings in which its shelves wrap around out of sight.
#pragma once

#include "engine/math.h"

namespace shelfwise {

class ConveyorShelf;

/// Adds and wires the loop ends and placement aids. The parts take their measures when the loop is closed.
void DressConveyor(ConveyorShelf& conveyor);

/// The stretch of the belt between its housings, in the world's x and y.
Rect BeltWindow(const ConveyorShelf& conveyor);

}  // namespace shelfwise
