/// Decides whether the player can still get anywhere.
#pragma once

#include <vector>

#include "engine/ref.h"

namespace shelfwise {

class Shelf;

/// Looks at the front rows alone, blocked or not, and so wants a board that has come to rest. A board with fewer than
/// three free slots goes on only if some id has exactly three goods in front; one free slot is enough while a
/// dispenser has a good to give. A slot is free only where a drop can land, so a dispenser's never is.
bool IsOutOfPossibleMoves(const std::vector<Ref<Shelf>>& shelves);

}  // namespace shelfwise
