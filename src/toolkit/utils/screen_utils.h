/// Relates the world and the interface to the screen.
#pragma once

#include "engine/math.h"

namespace shelfwise {

class Camera;
class RectTransform;

class ScreenUtils {
 public:
  static constexpr float screenWidthBase = 360;
  static constexpr float screenHeightBase = 640;

  /// The local position under `parentRect` that covers the world point `pos` as `camera` sees it; (0, 0) when the
  /// rectangle is on no canvas.
  static Vec2 ConvertWorldToScreenPoint(const RectTransform& parentRect, Vec3 pos, const Camera& camera);
  /// How much taller the screen is than a 9:16 one of its width.
  static float GetRateMutiply();
};

}  // namespace shelfwise
