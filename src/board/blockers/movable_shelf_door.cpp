#include "board/blockers/movable_shelf_door.h"

#include "board/board_geometry.h"
#include "board/input/movable_item.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

void MovableShelfDoor::SetShelf(Shelf& shelf) {
  if (_shelf && _shelf != &shelf) _shelf->RemoveDoor();
  _shelf = shelf;
  _movableItem->OnDropped(shelf.Object());
  _movableItem->SetShelf(shelf);
  _movableItem->MoveToPosition(shelf.Object().Position());  // A belt has moved on during the drop.

  // At full width it would cover the dispensers on either side.
  const bool narrow = shelf.Type() == ShelfData::ShelfType::Single;
  Object().SetLocalScale({narrow ? board_geometry::kDispenserWidth / board_geometry::kCellWidth : 1, 1, 1});
}

}  // namespace shelfwise
