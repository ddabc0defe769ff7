/// The layout of the testers' menu.
#pragma once

namespace shelfwise {

class SceneObject;

/// Adds the menu with its hidden button to a main screen's scene. In a release build it adds nothing.
void AddDebugMenu(SceneObject& root);

}  // namespace shelfwise
