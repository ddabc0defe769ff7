/*
 * Derives the size of the view at the object's distance from the camera's vertical field of view.
 */
#include "widgets/placing/scale_to_fill_camera.h"

#include "engine/graphics/camera.h"
#include "engine/log.h"

namespace shelfwise {

void ScaleToFillCamera::ScaleQuadToFit() {
  if (!TargetCamera || !TargetTransform) return Log::Error("Camera or Quad is not assigned.");
  const float distance = glm::distance(TargetCamera->Object().Position(), TargetTransform->Position());
  // Half the height is the distance times the tangent of half the angle: at distance 10 and 60
  // degrees the height is about 11.5.
  const float height = 2 * distance * std::tan(glm::radians(TargetCamera->fieldOfView) / 2);
  TargetTransform->SetLocalScale({height * TargetCamera->Aspect(), height, 1});
}

}  // namespace shelfwise
