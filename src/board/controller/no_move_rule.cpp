#include "board/controller/no_move_rule.h"

#include <algorithm>

#include "board/items/matchable_item_base.h"
#include "board/setup/items_grouped_by_id.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"

namespace shelfwise {

bool IsOutOfPossibleMoves(const std::vector<Ref<Shelf>>& shelves) {
  int freeSlots = 0;
  int spaceNeeded = GameConst::MATCHABLE_PER_SET;
  ItemsGroupedById itemsInFrontRow;
  for (const Ref<Shelf>& shelf : shelves) {
    ItemsGroupedById::Items staying = shelf->GetFrontRow().Items();
    std::erase_if(staying, [](const auto& item) { return !item || item->IsLeaving(); });
    const int count = static_cast<int>(staying.size());
    itemsInFrontRow.AddItems(staying);
    // A dispenser takes no drop, so its slot is never free; while it still holds a good, one free slot elsewhere
    // is enough to take it.
    if (shelf->Type() == ShelfData::ShelfType::Single) {
      if (count > 0) spaceNeeded = 1;
      continue;
    }
    freeSlots += GameConst::GetRowCapacity(shelf->Type()) - count;
  }

  if (freeSlots == 0) return true;
  const auto isOneSet = [](const auto& group) { return std::ssize(group.items) == GameConst::MATCHABLE_PER_SET; };
  return freeSlots < spaceNeeded && std::none_of(itemsInFrontRow.begin(), itemsInFrontRow.end(), isOneSet);
}

}  // namespace shelfwise
