/*
 * Builds a conveyor for each entry of the stage and keeps references to them for lookup by id. The
 * belts are still empty and their loops open after `Setup`; the caller adds the shelves and closes
 * them.
 */
#include "board/setup/conveyor_shelf_setup.h"

#include "board/setup/conveyor_shelf.h"
#include "board/setup/stage_setup.h"

namespace shelfwise {

void ConveyorShelfSetup::Setup(StageSetup& setup, const StageData& stage) {
  // Forgets earlier belts without destroying them, which is the work of `RemoveCurrentShelves`.
  _createdConveyors.clear();
  for (const ConveyorShelfData& data : stage.ConveyorData()) {
    auto& conveyor = _conveyorShelfTemplate.Instantiate<ConveyorShelf>(&setup.Object());
    // Has to precede `Setup`, which zeroes the coordinate along the scroll axis.
    conveyor.Object().SetPosition(StageSetup::GridPositionToWorldPosition(data._positionGrid));
    conveyor.Setup(data);
    _createdConveyors.emplace_back(conveyor);
  }
}

ConveyorShelf* ConveyorShelfSetup::GetConveyor(int id) const {
  for (const Ref<ConveyorShelf>& conveyor : _createdConveyors) {
    if (conveyor->Data._id == id) return conveyor.Get();
  }
  return nullptr;
}

void ConveyorShelfSetup::RemoveCurrentShelves() {
  for (const Ref<ConveyorShelf>& conveyor : _createdConveyors) conveyor->Object().Destroy();
  _createdConveyors.clear();
}

}  // namespace shelfwise
