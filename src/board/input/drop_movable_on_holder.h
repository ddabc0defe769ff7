/// Ends the drag of a door.
#pragma once

#include "board/input/drop_handler.h"

namespace shelfwise {

class MovableItem;

class DropMovableOnHolder : public DropHandler {
 public:
  static MovableItem* GetPickingUpItem();

 protected:
  Task<> Drop(Ref<DropMatchableReceiverSlot> slot) override;
};

}  // namespace shelfwise
