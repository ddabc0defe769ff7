/// Assembles the stage viewer's board in a scene.
#pragma once

#include "board/viewer/stage_setup_edit_mode.h"

namespace shelfwise {

/// `parent` must stand at the world's origin.
StageSetupEditMode& BuildViewerBoard(SceneObject& parent);

}  // namespace shelfwise
