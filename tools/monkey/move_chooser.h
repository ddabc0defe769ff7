/// Finds a fair move by looking at the front rows alone, so that the monkey wins some stages and loses others.
#pragma once

#include <optional>

#include "engine/random.h"
#include "tools/drive/board_view.h"

namespace shelfwise::monkey {

struct BoardMove {
  Vec2 from;
  Vec2 to;
};

/// None when nothing within reach can be moved.
std::optional<BoardMove> ChooseMove(const BoardView& board, Random& random);

}  // namespace shelfwise::monkey
