/// The looks of the tutorial displays.
#pragma once

namespace shelfwise {

class HintHand;
class SceneObject;

/// At the paths that the assets in "Tutorials" name.
void RegisterTutorialDisplays();

/// The hand that shows a drag, hidden until it is set up.
HintHand& AddHintHand(SceneObject& canvas);

}  // namespace shelfwise
