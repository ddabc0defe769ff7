/*
 * Narrows the cabinet for a dispenser and centres its pivots, then runs the common set-up.
 */
#include "board/viewer/shelf_edit_mode.h"

#include "board/board_geometry.h"

namespace shelfwise {

void ShelfEditMode::Setup(const ShelfData& data, bool delayScaleItems) {
  using namespace board_geometry;
  if (data.type == ShelfData::ShelfType::Single) {
    cabinetRenderer->SetLocalScale({kDispenserWidth / kCellWidth, 1, 1});
    // Clears x alone: a pivot at (-0.5, y, z) goes to (0, y, z).
    for (const Ref<SceneObject>& pivot : rowPivots) pivot->SetLocalPosition(pivot->LocalPosition() * Vec3(0, 1, 1));
  }
  Shelf::Setup(data, delayScaleItems);
}

}  // namespace shelfwise
