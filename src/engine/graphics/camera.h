/// The eye that the world is drawn through. It looks along its object's +z and covers the whole screen.
#pragma once

#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"

namespace shelfwise {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  /// The live camera with the highest priority, the latest enabled among equals; null when there is none.
  static Camera* Main();

  float fieldOfView = 60;  ///< Vertical, in degrees.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height seen.
  float nearPlane = 0.5F;
  float farPlane = 200;
  /// Slides the picture right and up by this share of the screen, with no change of perspective.
  Vec2 lensShift{0};
  Color backgroundColor = Color::Hex(0x2b2450);
  int priority = 0;

  /// The screen's width over its height.
  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;

  /// Pixels from the bottom left, and in z the depth: the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 pixelsAndDepth) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 pixels) const;
  /// How many pixels one world unit covers at that depth.
  float PixelsPerUnit(float depth) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The pixel that the camera looks straight at.
  Vec2 ScreenCenter() const;
};

}  // namespace shelfwise
