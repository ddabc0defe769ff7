/// The tightest limits that are still fair for a stage's solution.
#pragma once

#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// A quarter more moves than it takes.
inline int FairMoveLimit(int solutionMoves) { return (solutionMoves * 5 + 3) / 4; }

/// 2.5 s a move, and 8 s where shelves must first come round on a belt.
inline int FairSeconds(const Stage& stage, int solutionMoves) {
  return stage.belts.empty() ? (solutionMoves * 5 + 1) / 2 : solutionMoves * 8;
}

}  // namespace shelfwise::stages
