/// The looks of the tutorial displays.
#pragma once

namespace shelfwise {

class HintHand;
class SceneObject;

void BuildDragMatchableDisplay(SceneObject& root);
void BuildMagicWandDisplay(SceneObject& root);
void BuildUnlockWithKeyDisplay(SceneObject& root);
void BuildPointerDisplay(SceneObject& root);

/// The hand that shows a drag, hidden until it is set up.
HintHand& AddHintHand(SceneObject& canvas);

}  // namespace shelfwise
