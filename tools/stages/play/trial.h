/// Measures a stage's difficulty by letting the simulated player try it many times.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// The time that the simulated player takes to find and make this many moves.
int SecondsFor(const Stage& stage, int moves);

class Trial {
 public:
  Trial(const Stage& stage, int plays, uint64_t seed);

  /// The share of plays that cleared the board within the limits of `stage`, which may have changed since the plays.
  int WinPercent(const Stage& stage) const;
  /// The median length of the plays that cleared the board; 0 when none did.
  int TypicalMoves() const;

 private:
  int plays;
  std::vector<int> clearingMoves;  ///< Ascending.
};

}  // namespace shelfwise::stages
