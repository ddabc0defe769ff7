/// The layout of the mid-game advertisement break.
#pragma once

#include "widgets/kit/placement.h"

namespace shelfwise {

/// The break with its countdown notice, in the middle of `parent`. The notice lets touches through to the board.
void AddAdBreak(ui::Node parent);

}  // namespace shelfwise
