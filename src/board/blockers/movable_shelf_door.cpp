#include "board/blockers/movable_shelf_door.h"

#include "board/input/movable_item.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

void MovableShelfDoor::SetShelf(Shelf& shelf) {
  if (_shelf && _shelf != &shelf) _shelf->RemoveDoor();
  _shelf = shelf;
  _movableItem->OnDropped(shelf.Object());
  _movableItem->SetShelf(shelf);
  _movableItem->MoveToPosition(shelf.Object().Position());  // A belt has moved on during the drop.
}

}  // namespace shelfwise
