/*
 * Applying the preset turns it active, and from then on each quality change writes the same pose
 * and field of view to the camera again.
 */
#include "services/quality/camera_config.h"

#include "engine/graphics/camera.h"
#include "engine/scene_object.h"
#include "services/quality/graphic_quality_controller.h"
#include "toolkit/utils/horizontal_camera_fov.h"

namespace shelfwise {

void CameraConfig::Start() {
  GraphicQualityController::OnQualityLevelChanged().Subscribe(this, [this](QualityLevel) {
    if (isActive) ApplyConfig();
  });
}

void CameraConfig::ApplyConfig() {
  // A preset without a camera returns here, so this call neither moves anything nor makes it
  // active.
  if (!targetCamera) return Log::Exception(NullReferenceError("The camera preset has no target camera").what());

  SceneObject& camera = targetCamera->Object();
  camera.SetPosition(position);
  camera.SetRotation(FromEuler(eulerAngles));
  if (auto* lens = camera.Get<HorizontalCameraFOV>()) {
    lens->SetMinfieldOfView(minVerticalFov);  // First, since only the other setter adjusts the camera.
    lens->SetFieldOfView(horizontalFov);
  }
  isActive = true;
}

}  // namespace shelfwise
