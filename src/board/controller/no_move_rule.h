/// Decides whether the player can still get anywhere on the live board.
#pragma once

#include <vector>

#include "board/controller/jam_rule.h"
#include "engine/ref.h"

namespace shelfwise {

class Shelf;

/// The front rows as the no-move rule sees them. Goods on their way off the board are gone already, so this wants a
/// board that has come to rest.
std::vector<FrontRowSummary> SummariseFrontRows(const std::vector<Ref<Shelf>>& shelves);

/// `IsJammed` over the live shelves.
bool IsOutOfPossibleMoves(const std::vector<Ref<Shelf>>& shelves);

}  // namespace shelfwise
