/*
 * Ends a good's drag by offering it to the slot under the finger, and sends it back when there is
 * no slot or the slot refuses.
 */
#include "board/input/drop_matchable_on_shelf.h"

#include "board/controller/game_sort_manager.h"
#include "board/input/drop_matchable_receiver_slot.h"
#include "board/items/matchable_item_base.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

MatchableItemBase* DropMatchableOnShelf::GetPickingUpItem() {
  return Ref(GameSortManager::Instance())->PickingUpItem();
}

Task<> DropMatchableOnShelf::Drop(Ref<DropMatchableReceiverSlot> slot) {
  // Read once, before the wait, so that a refusal returns the same good that was offered.
  const Ref<MatchableItemBase> item = GetPickingUpItem();
  if (slot) {
    Log::Info("drop {0} on {1}", item->ToString(), slot->Shelf->Object().Name());
    const Task<DropMatchableResult> drop = slot->DropItem(*item);
    const DropMatchableResult result = co_await drop;
    if (result != DropMatchableResult::Failed) co_return;
  }
  item->ReturnToStartPosition();
}

}  // namespace shelfwise
