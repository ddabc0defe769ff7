/// Keeps the width that a camera sees the same, whatever the screen's shape.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class Camera;

/// Angles are degrees. The fields are for builders; at run time the setters adjust the camera too.
class HorizontalCameraFOV : public Component {
 public:
  /// Left empty, it is the one on the same object.
  Ref<Camera> m_camera;
  /// The horizontal angle to keep.
  float m_fieldOfView = 60;
  /// The least vertical angle.
  float minfieldOfView = 60;
  /// The orthographic size on a square screen.
  float m_orthographicSize = 5.4F;
  float minOrthographicSize = 5.4F;
  /// Divides a perspective camera's angle.
  float _zoomFactor = 1;
  /// After every adjustment.
  Signal<> _onFovUpdated;

  float FieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees);
  float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size);
  float ZoomFactor() const { return _zoomFactor; }
  void SetZoomFactor(float factor);
  float MinfieldOfView() const { return minfieldOfView; }
  /// Takes effect at the next adjustment.
  void SetMinfieldOfView(float degrees) { minfieldOfView = degrees; }

  void RefreshCamera();
  /// `aspect` is width over height.
  void AdjustCamera(float aspect);
  static float GetVerticalFov(float horizontalFov, float aspect);

 protected:
  void OnEnable() override { RefreshCamera(); }
  void Update() override;

 private:
  float lastAspect = 0;
};

}  // namespace shelfwise
