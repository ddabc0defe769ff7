/// Ends the drag of a good.
#pragma once

#include "board/input/drop_handler.h"

namespace shelfwise {

class MatchableItemBase;

class DropMatchableOnShelf : public DropHandler {
 public:
  static MatchableItemBase* GetPickingUpItem();

 protected:
  Task<> Drop(Ref<DropMatchableReceiverSlot> slot) override;
};

}  // namespace shelfwise
