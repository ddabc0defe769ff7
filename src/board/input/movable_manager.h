/// Remembers the movable that was last picked up, and announces the good that it carries.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class MovableItem;
struct MoveItemEvent;

class MovableManager : public Component {
 public:
  /// It stays after the drag is over.
  MovableItem* PickingUpItem() const { return pickingUpItem.Get(); }

 protected:
  void Start() override;

 private:
  void OnMoveItemEvent(const MoveItemEvent& event);

  Ref<MovableItem> pickingUpItem;
};

}  // namespace shelfwise
