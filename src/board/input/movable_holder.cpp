/*
 * Seats movables in numbered slots and refuses a slot that is taken.
 */
#include "board/input/movable_holder.h"

#include "board/input/movable_item.h"
#include "engine/scene_object.h"

namespace shelfwise {

Vec3 MovableHolder::GetItemPosition(int /*posInRow*/) const { return Object().Position(); }

DropMatchableResult MovableHolder::AddItem(MovableItem& item, int slotId) {
  if (!SlotIsEmpty(slotId)) return DropMatchableResult::Failed;
  m_Items[slotId] = item;
  return DropMatchableResult::Success;
}

// Goes by the number that the item carries, without a search, so PositionId must name the slot it
// was added to.
void MovableHolder::RemoveItem(const MovableItem& item) { RemoveItem(item.PositionId); }

}  // namespace shelfwise
