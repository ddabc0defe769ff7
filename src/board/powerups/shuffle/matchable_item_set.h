/// The items of one id that a shuffle still has to deal.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/stage/matchable_item_data.h"

namespace shelfwise {

/// Slots are numbered along the front rows of all shelves, then along the second rows, and so on.
struct MatchableItemSet {
  std::string ItemId;
  /// In the order found.
  std::deque<MatchableItemData> items;
  /// By slot number: a key is dealt where it stood.
  std::map<int, MatchableItemData> keys;

  bool HasMatchableItem() const { return !items.empty() || !keys.empty(); }
  /// Whether three are left.
  bool HasMatchableItemSet() const;
  std::vector<int> GetKeySlotsFirstRow(int slotsPerRow) const;
  void AppendMatchableItem(int slotNumber, const MatchableItemData& item);
  MatchableItemData DequeueItem();
  std::optional<MatchableItemData> TakeKey(int slotNumber);
};

/// Each list is in the order in which its ids were first met.
struct SearchResult {
  std::vector<MatchableItemSet> MatchableItemSets;
  std::vector<MatchableItemSet> keySets;
};

}  // namespace shelfwise
