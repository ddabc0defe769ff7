/*
 * Turns a node into a screen point at the moment of the call; a world point is projected afresh
 * each time.
 */
#include "tutorials/step_system/tutorial_step_node.h"

#include "engine/graphics/camera.h"
#include "tutorials/step_system/tutorial_step_system.h"

namespace shelfwise {

Vec3 TutorialStepNode::GetNodePosition() const {
  const Camera* camera = TutorialStepSystem::CameraMain();
  // Checked before the node's type, so a Canvas node needs a main camera too, although its
  // position is returned unchanged.
  if (!camera) throw NullReferenceError("Hint tutorial camera main is null!");
  return CalculatorNodePosition(*camera);
}

Vec3 TutorialStepNode::CalculatorNodePosition(const Camera& camera) const {
  switch (nodeType) {
    case NodeType::Canvas:
      return position;
    case NodeType::WorldSpace:
      return camera.WorldToScreenPoint(position);
  }
  return Vec3(0);
}

}  // namespace shelfwise
