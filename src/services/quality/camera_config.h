/// A pose and lens for a camera, applied again whenever the graphics quality changes.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace shelfwise {

class Camera;

class CameraConfig : public Component {
 public:
  /// Its object also needs a `HorizontalCameraFOV`.
  Ref<Camera> targetCamera;
  Vec3 position{0};
  /// These three are in degrees.
  Vec3 eulerAngles{0};
  float horizontalFov = 60;
  float minVerticalFov = 60;
  /// Only an active preset follows the quality.
  bool isActive = false;

  /// Also makes this preset active.
  void ApplyConfig();

 protected:
  void Start() override;
};

}  // namespace shelfwise
