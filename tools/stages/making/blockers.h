/// Puts a recipe's locks, webs and doors on a laid-out stage.
#pragma once

#include "tools/stages/model/dice.h"
#include "tools/stages/model/ideas.h"

namespace shelfwise::stages {

/// Only standing three-slot shelves are blocked, each in one way. Later stages and larger boards get more.
void AddBlockers(Stage& stage, Ideas ideas, Dice& dice);

}  // namespace shelfwise::stages
