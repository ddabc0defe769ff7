/// A player who sees only the two visible rows and looks a move or two ahead.
#pragma once

#include <vector>

#include "tools/stages/model/board_model.h"
#include "tools/stages/model/dice.h"

namespace shelfwise::stages {

struct Attempt {
  std::vector<Move> moves;
  bool won = false;
  int score = 0;
};

/// A casual player now and then makes any move at all; a careful one never does.
enum class Care { Casual, Careful };

/// Plays from `board` to a win, the no-move notice or giving up, with no regard for limits.
Attempt PlayOut(BoardModel board, Care care, Dice& dice);

}  // namespace shelfwise::stages
