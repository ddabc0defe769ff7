/*
 * Turns an object's place and a lens into matrices, and converts between world points and pixels.
 * The conversions skip the matrices and share `ScreenCenter` and `PixelsPerUnit`, so a change to
 * the lens must be made both there and in `Projection`. Depth is measured along the object's own z
 * axis.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/live_list.h"
#include "engine/scene_object.h"
#include "engine/screen.h"

namespace shelfwise {
namespace {

constexpr float kLeastDepth = 1e-4F;

}  // namespace

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : LiveList<Camera>::All()) {
    // On equal priority the later one in the list wins; with no live camera the answer is null.
    if (!main || camera->priority >= main->priority) main = camera;
  }
  return main;
}

void Camera::OnEnable() { LiveList<Camera>::Add(*this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(*this); }

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Mat4 Camera::View() const {
  // The conjugate of a unit quaternion is its inverse.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection() const {
  const Vec2 half{orthographicSize * Aspect(), orthographicSize};
  const Mat4 lens = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                 : glm::perspective(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
  // Clip space is 2 wide, hence the doubling: a shift of 0.1 moves the picture by a tenth of the
  // screen, as in `ScreenCenter`.
  return glm::translate(Mat4(1), Vec3(lensShift * 2.0F, 0)) * lens;
}

float Camera::PixelsPerUnit(float depth) const {
  const float halfHeight =
      orthographic ? orthographicSize : std::max(depth, kLeastDepth) * std::tan(glm::radians(fieldOfView) / 2);
  return Screen::Size().y / (2 * halfHeight);
}

Vec2 Camera::ScreenCenter() const { return Screen::Size() * (lensShift + 0.5F); }

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  // The depth is returned unclamped, so a negative z tells that the point is behind.
  return {ScreenCenter() + Vec2(seen) * PixelsPerUnit(seen.z), seen.z};
}

// Undoes `WorldToScreenPoint`, given the same depth.
Vec3 Camera::ScreenToWorldPoint(Vec3 pixelsAndDepth) const {
  const float depth = pixelsAndDepth.z;
  const Vec3 seen{(Vec2(pixelsAndDepth) - ScreenCenter()) / PixelsPerUnit(depth), depth};
  return Object().Position() + Object().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
  const Vec3 origin = ScreenToWorldPoint({pixels, nearPlane});
  // Two depths under one pixel give the direction for both kinds of lens, provided the planes
  // differ.
  return {origin, glm::normalize(ScreenToWorldPoint({pixels, farPlane}) - origin)};
}

}  // namespace shelfwise
