/*
 * Grades a layout by its front goods. One pass over the shelves adds up the free slots, looks for
 * an open shelf with room and counts the goods of each id that can be reached. Lack of room gives
 * `Stuck` whatever sets there are, and a full set then decides between the two better grades.
 */
#include "board/powerups/shuffle/deal_outlook.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "content/game_const.h"
#include "content/stage/shelf_data.h"

namespace shelfwise {
namespace {

bool IsBlocked(const ShelfData& shelf) {
  return shelf.shelfLock.lockAmount > 0 || shelf._webAmount > 0 || shelf._door > 0;
}

/// Of the first row that has any, which is the one that ends up in front.
std::vector<std::string_view> FrontIds(const ShelfData& shelf) {
  // The views point into the shelf's records, so they must not outlive them.
  std::vector<std::string_view> ids;
  for (const RowData& row : shelf.rowsData) {
    for (const MatchableItemData& item : row.items) {
      if (!item.IsEmpty()) ids.push_back(item.id);
    }
    if (!ids.empty()) break;
  }
  return ids;
}

}  // namespace

DealOutlook JudgeDeal(const std::vector<ShelfData>& shelves) {
  int freeSlots = 0;
  int freeSlotsNeeded = GameConst::MATCHABLE_PER_SET;
  bool canDrop = false;
  std::map<std::string_view, int> goodsInReach;
  for (const ShelfData& shelf : shelves) {
    const std::vector<std::string_view> ids = FrontIds(shelf);
    const bool isDispenser = shelf.type == ShelfData::ShelfType::Single;
    const int free = GameConst::GetRowCapacity(shelf.type) - static_cast<int>(ids.size());
    // Blocked shelves and dispensers count towards this total too, although neither can provide
    // the room that `canDrop` asks for.
    freeSlots += free;
    if (isDispenser && !ids.empty()) freeSlotsNeeded = 1;  // As the stage controller counts.
    if (IsBlocked(shelf)) continue;
    canDrop = canDrop || (free > 0 && !isDispenser);
    for (const std::string_view id : ids) {
      if (!GameConst::IsKeyItem(id)) ++goodsInReach[id];
    }
  }
  if (!canDrop || freeSlots < freeSlotsNeeded) return DealOutlook::Stuck;
  const auto makesSet = [](const auto& kind) { return kind.second >= GameConst::MATCHABLE_PER_SET; };
  return std::ranges::any_of(goodsInReach, makesSet) ? DealOutlook::SetInReach : DealOutlook::RoomToMove;
}

}  // namespace shelfwise
