/*
 * Hangs a door's frame and glass at one shared place, 0.09 in front of the face of the shelf.
 */
#include "board/look/door_look.h"

#include "board/board_geometry.h"
#include "board/look/model_parts.h"

namespace shelfwise {

void DressDoor(SceneObject& model) {
  using namespace board_geometry;
  constexpr Vec3 kPlace{0, kCellCenterY + 0.05F, kFrontFaceZ - 0.09F};
  constexpr Vec2 kGlassSize{1.56F, 0.96F};
  AddModel(model, "Board/door_frame", kPlace);
  AddClearPane(model, "Board/door_glass", kGlassSize, kPlace);
}

}  // namespace shelfwise
