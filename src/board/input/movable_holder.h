/// Slots for movables that all stand at the holder's own place.
#pragma once

#include <vector>

#include "board/shelves/drop_matchable_result.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/signal.h"

namespace shelfwise {

class MovableItem;

class MovableHolder : public Component {
 public:
  /// An empty reference is an empty slot.
  std::vector<Ref<MovableItem>> m_Items;
  /// For whoever fills the holder to raise.
  Signal<MovableItem&> OnItemPickedUp;
  Signal<MovableItem&> OnItemDropped;

  Vec3 GetItemPosition(int posInRow) const;
  /// These raise `std::out_of_range` for a slot that the holder does not have.
  bool SlotIsEmpty(int slotId) const { return !m_Items.at(slotId); }
  DropMatchableResult AddItem(MovableItem& item, int slotId);
  void RemoveItem(int posId) { m_Items.at(posId) = nullptr; }
  void RemoveItem(const MovableItem& item);
};

}  // namespace shelfwise
