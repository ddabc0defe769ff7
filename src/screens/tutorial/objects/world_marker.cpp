/*
 * Projects a world point into the parent's rectangle on every update, and takes the scale from the
 * projected length of one world unit.
 */
#include "screens/tutorial/objects/world_marker.h"

#include "engine/graphics/camera.h"
#include "toolkit/utils/screen_utils.h"

namespace shelfwise {

void WorldMarker::MoveTo(Vec3 worldPoint) {
  // Kept even when the camera or parent is missing, so that a later update can still place the
  // piece.
  point = worldPoint;
  const Camera* camera = Camera::Main();
  const auto* parent = Object().Parent()->Get<RectTransform>();
  if (!camera || !parent) return;
  const Vec2 at = ScreenUtils::ConvertWorldToScreenPoint(*parent, point, *camera);
  const Vec2 oneUnitAside = ScreenUtils::ConvertWorldToScreenPoint(*parent, point + Vec3(1, 0, 0), *camera);
  Object().SetLocalPosition({at, 0});
  // If one world unit spans 50 of the parent's units, the scale is 0.5 and a piece 76 wide covers
  // 38.
  Object().SetLocalScale(Vec3(glm::distance(at, oneUnitAside) / kUnitsPerWorldUnit));
}

}  // namespace shelfwise
