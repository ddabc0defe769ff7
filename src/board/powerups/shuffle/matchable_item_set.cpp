/*
 * Stocks the items of one id and hands them out again: goods leave in the order they came, a key
 * only for the slot it stood in.
 */
#include "board/powerups/shuffle/matchable_item_set.h"

#include "content/game_const.h"

namespace shelfwise {

bool MatchableItemSet::HasMatchableItemSet() const {
  return items.size() >= GameConst::MATCHABLE_PER_SET || keys.size() >= GameConst::MATCHABLE_PER_SET;
}

std::vector<int> MatchableItemSet::GetKeySlotsFirstRow(int slotsPerRow) const {
  std::vector<int> slots;
  for (const auto& [slotNumber, key] : keys) {
    // With 4 shelves of 3 slots, the front row has the numbers 0 to 11.
    if (slotNumber < slotsPerRow) slots.push_back(slotNumber);
  }
  return slots;
}

void MatchableItemSet::AppendMatchableItem(int slotNumber, const MatchableItemData& item) {
  if (GameConst::IsKeyItem(item.id)) {
    keys[slotNumber] = item.MakeCopy();
  } else {
    items.push_back(item.MakeCopy());
  }
}

MatchableItemData MatchableItemSet::DequeueItem() {
  // The queue must not be empty here, as `front` has no check.
  MatchableItemData item = std::move(items.front());
  items.pop_front();
  return item;
}

std::optional<MatchableItemData> MatchableItemSet::TakeKey(int slotNumber) {
  auto entry = keys.extract(slotNumber);
  if (!entry) return std::nullopt;
  return std::move(entry.mapped());
}

}  // namespace shelfwise
