/// A hand and a cut-out for a screen canvas, which place themselves once over objects of the world.
#pragma once

#include "engine/interface/interface_element.h"

namespace shelfwise {

/// Slides from one object to the other, again and again.
class HandObject : public Component {
 public:
  Ref<SceneObject> startTargetTran;
  Ref<SceneObject> endTargetTran;

 protected:
  void Start() override;
};

/// Grows with the screen's tallness, and stands over its target.
class UnMaskObject : public Component {
 public:
  Ref<SceneObject> targetTrans;
  Ref<RectTransform> rectTrans;

 protected:
  void Start() override;
};

}  // namespace shelfwise
