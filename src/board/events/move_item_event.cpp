/*
 * Raises drag events on the bus from one shared value, refilled for each raise.
 */
#include "board/events/move_item_event.h"

#include "board/input/movable_item.h"

namespace shelfwise {

namespace {

const RunLocal<MoveItemEvent> e;

}  // namespace

void MoveItemEvent::Trigger(Type type, shelfwise::MovableItem& movable) {
  e->EventType = type;
  e->MovableItem = movable;
  EventBus::TriggerEvent(*e);
}

void MoveItemEvent::Trigger(Type type, shelfwise::MovableItem& movable, const std::vector<Ref<Shelf>>& shelves) {
  // Stored first, because the shorter overload raises the shared value at once.
  e->ChangedHolders.Assign(shelves);
  Trigger(type, movable);
}

}  // namespace shelfwise
