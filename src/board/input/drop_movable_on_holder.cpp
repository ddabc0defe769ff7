/*
 * Ends the drag of the movable that the manager remembers: the slot may take it, otherwise it goes
 * back.
 */
#include "board/input/drop_movable_on_holder.h"

#include "board/controller/game_sort_manager.h"
#include "board/input/drop_matchable_receiver_slot.h"
#include "board/input/movable_item.h"
#include "board/input/movable_manager.h"

namespace shelfwise {

MovableItem* DropMovableOnHolder::GetPickingUpItem() {
  return Ref(GameSortManager::Instance())->MovableManagerInstance->PickingUpItem();
}

Task<> DropMovableOnHolder::Drop(Ref<DropMatchableReceiverSlot> slot) {
  // Taken before the wait, because another pick-up would replace the manager's reference.
  const Ref<MovableItem> movable = GetPickingUpItem();
  if (slot) {
    const Task<DropMatchableResult> drop = slot->DropItem(*movable);
    const DropMatchableResult result = co_await drop;
    if (result != DropMatchableResult::Failed) co_return;
  }
  // Reached without a slot as well as after a refusal.
  movable->ReturnToStartPosition();
}

}  // namespace shelfwise
