/// Turns a picture of a board into its empty shelves and belts.
#pragma once

#include <string_view>

#include "tools/stages/model/dice.h"
#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// `shape` lists rows from the top, parted by '/', and each row is centred on its own: 'C' is a cabinet, 'S' an open
/// shelf, 'D' a dispenser, 'd' a dispenser in half a cell and '.' a gap. A row "H" is a horizontal belt, and a column
/// of 'V' a vertical one.
Stage LayOut(int number, std::string_view shape, Dice& dice);

}  // namespace shelfwise::stages
