/// Finds a way to win a stage with no powerup, revive or advertisement.
#pragma once

#include <optional>
#include <vector>

#include "tools/stages/model/board_model.h"

namespace shelfwise::stages {

/// A short win, though not the shortest, and always the same for the same board; the stage's limits play no part.
/// None means that the search gave up, not that no win exists.
///
/// To follow it, play its moves on a `BoardModel` of the stage: that gives the board to expect after each.
std::optional<std::vector<Move>> Solve(const Stage& stage);

}  // namespace shelfwise::stages
