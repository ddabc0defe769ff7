/// A place that a step points at.
#pragma once

#include "engine/math.h"

namespace shelfwise {

class Camera;

enum class NodeType {
  Canvas,      ///< A screen point, which is also the position of an object on a screen canvas.
  WorldSpace,  ///< A world point, seen through the main camera.
};

struct TutorialStepNode {
  Vec3 position{0};
  NodeType nodeType = NodeType::Canvas;

  /// Its screen point. Raises `NullReferenceError` when there is no main camera.
  Vec3 GetNodePosition() const;
  Vec3 CalculatorNodePosition(const Camera& camera) const;
};

}  // namespace shelfwise
