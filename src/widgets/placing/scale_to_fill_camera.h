/// Scales a flat object, one unit square, to fill a camera's view.
#pragma once

#include "engine/scene_object.h"

namespace shelfwise {

class Camera;

class ScaleToFillCamera : public Component {
 public:
  Ref<Camera> TargetCamera;
  Ref<SceneObject> TargetTransform;

  void ScaleQuadToFit();

 protected:
  void Start() override { ScaleQuadToFit(); }
};

}  // namespace shelfwise
