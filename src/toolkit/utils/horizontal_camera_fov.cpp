/*
 * Turns a wanted horizontal extent into the vertical one that the camera takes. Enabling, the
 * setters that refresh and a changed aspect all end in AdjustCamera, which records the aspect so
 * that Update stays idle until the next change.
 */
#include "toolkit/utils/horizontal_camera_fov.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/scene_object.h"

namespace shelfwise {

void HorizontalCameraFOV::SetFieldOfView(float degrees) {
  if (std::exchange(m_fieldOfView, degrees) != degrees) RefreshCamera();
}

void HorizontalCameraFOV::SetOrthographicSize(float size) {
  if (std::exchange(m_orthographicSize, size) != size) RefreshCamera();
}

void HorizontalCameraFOV::SetZoomFactor(float factor) {
  _zoomFactor = factor;
  RefreshCamera();
}

void HorizontalCameraFOV::RefreshCamera() {
  // Update uses the camera unchecked and relies on this having run on enabling.
  if (!m_camera) m_camera = Object().Get<Camera>();
  AdjustCamera(m_camera->Aspect());
}

void HorizontalCameraFOV::Update() {
  if (m_camera->Aspect() != lastAspect) AdjustCamera(m_camera->Aspect());
}

void HorizontalCameraFOV::AdjustCamera(float aspect) {
  lastAspect = aspect;
  if (m_camera->orthographic) {
    // 5.4 at an aspect of 0.5625 gives 9.6; at 2 it gives 2.7, and the default minimum of 5.4
    // wins.
    m_camera->orthographicSize = std::max(m_orthographicSize / aspect, minOrthographicSize);
  } else {
    // The minimum applies before the zoom, so a factor of 2 turns 60 degrees into 30.
    m_camera->fieldOfView = std::max(GetVerticalFov(m_fieldOfView, aspect), minfieldOfView) / _zoomFactor;
  }
  _onFovUpdated.Raise();
}

float HorizontalCameraFOV::GetVerticalFov(float horizontalFov, float aspect) {
  return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontalFov) / 2) / aspect));
}

}  // namespace shelfwise
