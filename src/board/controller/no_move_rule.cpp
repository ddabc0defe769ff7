/*
 * Reduces the live shelves to the plain numbers that the jam rule works on, then lets `IsJammed`
 * judge them. Nothing is kept between calls, so each question reads the board afresh.
 */
#include "board/controller/no_move_rule.h"

#include <algorithm>
#include <string_view>

#include "board/items/matchable_item_base.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

std::vector<FrontRowSummary> SummariseFrontRows(const std::vector<Ref<Shelf>>& shelves) {
  std::vector<std::string_view> ids;  // A good's number is its id's place here, from 1.
  // Numbers follow first sight, so ids a, b, a become 1, 2, 1; they compare only within one
  // summary.
  const auto numberOf = [&ids](std::string_view id) {
    auto found = std::ranges::find(ids, id);
    if (found == ids.end()) found = ids.insert(found, id);
    return static_cast<int>(found - ids.begin()) + 1;
  };

  std::vector<FrontRowSummary> rows;
  for (const Ref<Shelf>& shelf : shelves) {
    // An empty reference gets no row, so a row's index may differ from its shelf's.
    if (!shelf) continue;
    FrontRowSummary& row = rows.emplace_back();
    const auto& slots = shelf->GetFrontRow().Items();
    for (int slot = 0; slot < std::min<int>(std::ssize(slots), GameConst::ROW_CAPACITY); ++slot) {
      const MatchableItemBase* item = slots[slot].Get();
      // The slot keeps its 0 and so counts as free.
      if (!item || item->IsLeaving()) continue;
      row.goods[slot] = numberOf(item->GetId());
      row.key = row.key || item->ItemData().itemType == ShelfItemType::Key;
    }
    row.dispenser = shelf->Type() == ShelfData::ShelfType::Single;
    row.locked = shelf->IsLocked();
    row.webbed = shelf->GetWebAmount() > 0;
    row.door = shelf->HasDoor();
    // An emptied dispenser switches its drop slots off for good.
    row.takesDoor = !row.dispenser || row.goods[0] != 0;
  }
  return rows;
}

bool IsOutOfPossibleMoves(const std::vector<Ref<Shelf>>& shelves) { return IsJammed(SummariseFrontRows(shelves)); }

}  // namespace shelfwise
