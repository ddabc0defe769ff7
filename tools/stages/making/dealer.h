/// Deals one candidate for a recipe: a full board, not yet known to be fair or even winnable.
#pragma once

#include "tools/stages/making/curriculum.h"
#include "tools/stages/model/dice.h"

namespace shelfwise::stages {

inline constexpr int kTightest = 100;

/// From 0 to `kTightest`, a tighter deal has fewer free slots, more kinds of goods, and sets spread over more rows.
/// The stage comes with no limits and no item-set maps.
Stage Deal(const Recipe& recipe, int tightness, Dice& dice);

}  // namespace shelfwise::stages
