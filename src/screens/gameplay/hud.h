/// What the player sees above the board: coins, clock or moves, level, combo and the pause button.
#pragma once

#include "widgets/kit/placement.h"

namespace shelfwise {

class GameSortController;
class GameSortManager;

/// Lays it out along the top of `safeArea` and wires it into the screen's stage controller.
void AddHud(ui::Node safeArea, GameSortController& screen);
/// Takes every touch until the stage's opening animation is over.
void AddStartShield(ui::Node canvas, GameSortManager& board);

}  // namespace shelfwise
