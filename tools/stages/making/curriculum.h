/// What each generated stage is meant to be: the table to edit when the game's pacing should change.
#pragma once

#include <string_view>

#include "tools/stages/model/ideas.h"

namespace shelfwise::stages {

struct Recipe {
  int number = 0;
  std::string_view shape;  ///< A picture of the board, as `LayOut` reads it. Dispensers and belts come from here.
  int goods = 0;
  int winPercent = 0;  ///< What the simulated player should reach.
  Ideas ideas = 0;
};

/// Throws for a hand-made stage or a number past the last.
const Recipe& RecipeFor(int number);

}  // namespace shelfwise::stages
