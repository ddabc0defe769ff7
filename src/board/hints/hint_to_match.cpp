/*
 * Looks for a front row that holds two of a kind and a free slot, then for a third of that kind in
 * another shelf's front row. The good, the shelf and the slot are cached together, and
 * HintTutorial turns them into the start and end of the hand's drag.
 */
#include "board/hints/hint_to_match.h"

#include <set>

#include "board/hints/hint_hand.h"
#include "board/items/matchable_item_base.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

void HintToMatch::Setup(GameSortManager& manager) {
  HintBase::Setup(manager);
  ResetCachedHint();
}

bool HintToMatch::CacheHint() {
  for (int index = 0; index < std::ssize(Shelves()); ++index) {
    const Ref<Shelf>& shelf = Shelves()[index];
    int freeSlot = 0;
    const std::optional<std::string> id = CheckRowCanBeScoredInOneMove(shelf->GetFrontRow().Items(), freeSlot);
    MatchableItemBase* item = id ? FindLastItemOfSet(*id, index) : nullptr;
    // A pair whose third good is not in another front row is no move; a later shelf may still
    // offer one.
    if (!item) continue;

    Log::Info("Hint: {0} -> shelf {1}", item->ToString(), index);
    cachedHint = {item, shelf, freeSlot};
    return true;
  }
  return false;
}

bool HintToMatch::HintTutorial() {
  const bool found = CacheHint();
  // Without a hand the search still fills the cache and reports its result.
  if (!hintHand) return found;
  if (found) {
    // The drag ends in row 0, the front row, at the free slot that the search found.
    hintHand->Setup(cachedHint.ItemToPickup->Object().Position(),
                    cachedHint.TargetShelf->GetItemPosition(0, cachedHint.TargetSlotId).value());
  } else {
    hintHand->Stop();
  }
  return found;
}

// For the row A, empty, A the free slot becomes 1, the second A fails to enter the set, and A is
// returned. For A, A, B the pair is found but no slot is free, so the result is empty.
std::optional<std::string> HintToMatch::CheckRowCanBeScoredInOneMove(const std::vector<Ref<MatchableItemBase>>& items,
                                                                     int& freeSlot) {
  freeSlot = -1;
  std::set<std::string_view> seen;
  std::optional<std::string> candidate;
  for (int slot = 0; slot < std::ssize(items); ++slot) {
    if (!items[slot]) {
      freeSlot = slot;
    } else if (!seen.insert(items[slot]->GetId()).second) {
      candidate = items[slot]->GetId();
    }
  }
  return freeSlot >= 0 ? candidate : std::nullopt;
}

MatchableItemBase* HintToMatch::FindLastItemOfSet(std::string_view id, int shelfIndexToSkip) const {
  for (int index = 0; index < std::ssize(Shelves()); ++index) {
    // The target row's own pair has the same id and would otherwise be found first.
    if (index == shelfIndexToSkip) continue;
    for (const Ref<MatchableItemBase>& item : Shelves()[index]->GetFrontRow().Items()) {
      if (item && item->GetId() == id) return item.Get();
    }
  }
  return nullptr;
}

}  // namespace shelfwise
