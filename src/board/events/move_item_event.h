/// The drag of a door, or of a good's carrier, as announced on the event bus.
#pragma once

#include "board/events/shelf_set.h"
#include "engine/event_bus.h"

namespace shelfwise {

class MovableItem;

struct MoveItemEvent {
  enum class Type { PickedUp, Dropped, CancelMove };

  Type EventType = Type::PickedUp;
  Ref<shelfwise::MovableItem> MovableItem;
  ShelfSet ChangedHolders;

  /// Carries the shelves of the event before.
  static void Trigger(Type type, shelfwise::MovableItem& movable);
  static void Trigger(Type type, shelfwise::MovableItem& movable, const std::vector<Ref<Shelf>>& shelves);
};

}  // namespace shelfwise
