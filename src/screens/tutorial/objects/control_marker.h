/// Keeps a rectangle around a control that lives on another canvas.
#pragma once

#include "engine/interface/interface_element.h"

namespace shelfwise {

class ControlMarker : public InterfaceElement {
 public:
  Ref<SceneObject> target;
  /// Units of room on each side.
  float margin = 26;

 protected:
  void Update() override;
};

/// On a step's object: the control that the step's display points at.
class TutorialTarget : public Component {
 public:
  Ref<SceneObject> target;

  /// Null when the step has none.
  static SceneObject* Of(const SceneObject* stepObject);
};

}  // namespace shelfwise
