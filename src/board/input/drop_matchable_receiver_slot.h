/// The area in which a release drops onto one front slot of a shelf.
#pragma once

#include "board/shelves/drop_matchable_result.h"
#include "engine/component.h"

namespace shelfwise {

class BoxCollider;
class MatchableItemBase;
class MovableItem;
class Shelf;

class DropMatchableReceiverSlot : public Component {
 public:
  /// Enabled only while something is held.
  Ref<BoxCollider> Hitbox;
  /// The shelf sets these two.
  Ref<shelfwise::Shelf> Shelf;
  int PositionId = 0;

  Task<DropMatchableResult> DropItem(MatchableItemBase& item) const;
  Task<DropMatchableResult> DropItem(MovableItem& item) const;
};

}  // namespace shelfwise
