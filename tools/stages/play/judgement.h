/// How promising a board looks at a glance: what steers the simulated player and the solver.
#pragma once

#include "tools/stages/model/board_model.h"

namespace shelfwise::stages {

/// Higher is better; only differences between boards of one attempt mean anything. The more moves have gone by with
/// nothing to show (`idleMoves`), the more a new row is worth the room it takes.
int Judge(const BoardModel& board, int idleMoves);

}  // namespace shelfwise::stages
