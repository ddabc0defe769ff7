/*
 * Converts world points to interface positions by way of the screen, and compares the screen's
 * shape with the base one.
 */
#include "toolkit/utils/screen_utils.h"

#include "engine/graphics/camera.h"
#include "engine/interface/canvas.h"
#include "engine/screen.h"

namespace shelfwise {

Vec2 ScreenUtils::ConvertWorldToScreenPoint(const RectTransform& parentRect, Vec3 pos, const Camera& camera) {
  if (!parentRect.Object().GetInParents<Canvas>()) return Vec2(0);
  return parentRect.ScreenToLocal(camera.WorldToScreenPoint(pos));
}

float ScreenUtils::GetRateMutiply() {
  const Vec2 screen = Screen::Size();
  // A 1080 by 2400 screen gives 2.222 / 1.778, or 1.25.
  return (screen.y / screen.x) / (screenHeightBase / screenWidthBase);
}

}  // namespace shelfwise
