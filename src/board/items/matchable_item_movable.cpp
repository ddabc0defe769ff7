/*
 * Passes placing and picking up to the MovableItem on the same object. The base set-up runs
 * Initialize before SetRow, so the carrier is there when the other overrides need it.
 */
#include "board/items/matchable_item_movable.h"

#include "board/input/movable_item.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

void MatchableItemMovable::Initialize() {
  MatchableItem::Initialize();
  _movableItem = Object().Get<MovableItem>();
  _movableItem->Setup(*this);
}

void MatchableItemMovable::SetRow(RowMatch& row, bool updateVisual) {
  MatchableItem::SetRow(row, updateVisual);
  _movableItem->SetShelf(row.GetShelf());
}

void MatchableItemMovable::MoveToPosition(Vec3 pos, SceneObject& targetShelf) {
  MatchableItem::MoveToPosition(pos, targetShelf);
  _movableItem->OnDropped(targetShelf);
}

// Replaces the base version instead of extending it, as AnnouncePickUp does.
void MatchableItemMovable::MoveToShelf(shelfwise::Shelf& shelf, int posId, int rowId) {
  _movableItem->MoveToShelf(shelf, posId, rowId);
}

void MatchableItemMovable::AnnouncePickUp() { _movableItem->OnPickedUp(); }

}  // namespace shelfwise
