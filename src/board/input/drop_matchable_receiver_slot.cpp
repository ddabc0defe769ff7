/*
 * Passes what is dropped to the shelf along with this area's slot number; the shelf's own task
 * goes back to the caller, who awaits the outcome.
 */
#include "board/input/drop_matchable_receiver_slot.h"

#include "board/input/movable_item.h"
#include "board/items/matchable_item_base.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

Task<DropMatchableResult> DropMatchableReceiverSlot::DropItem(MatchableItemBase& item) const {
  return Shelf->TryAddItemToSlot(Ref(item), PositionId);
}

Task<DropMatchableResult> DropMatchableReceiverSlot::DropItem(MovableItem& item) const {
  return Shelf->TryAddItemToSlot(Ref(item), PositionId);
}

}  // namespace shelfwise
