/// Makes the stages after the hand-made ones.
#pragma once

#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// Deals boards for the stage's recipe until the simulated player wins one about as often as the recipe asks. The
/// number is the only seed, so the same stage comes out every time. Throws when no deal fits the recipe.
Stage GenerateStage(int number);

}  // namespace shelfwise::stages
