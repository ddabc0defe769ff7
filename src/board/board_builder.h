/// Assembles the board in a scene.
#pragma once

#include "board/controller/game_sort_manager.h"

namespace shelfwise {

class StageSetup;

/// Adds all of the board that is not interface below `parent`, which must stand at the world's origin. The scene wires
/// its texts, bars, notice and shield into the controller and its parts; any of them may be left empty.
GameSortManager& BuildBoard(SceneObject& parent);

/// The part of that which only shows a stage: gives `setup` its camera, its conveyors and the effects.
void EquipStageSetup(StageSetup& setup);

}  // namespace shelfwise
