/*
 * Turns shelves into records, deals their goods anew up to a hundred times and keeps the layout
 * that `JudgeDeal` grades best. Each `Deal` works on its own copy: it empties the shelves into a
 * stock sorted by id, chooses front slots to stay empty, sets goods aside for other front slots
 * and then fills the rows from the front. The slot number ties these steps together, as keys, gaps
 * and reserved goods are all looked up by it.
 */
#include "board/powerups/shuffle/shelf_shuffler.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "board/items/matchable_item_base.h"
#include "board/powerups/shuffle/deal_outlook.h"
#include "board/powerups/shuffle/matchable_item_set.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "toolkit/utils/list_extensions.h"

namespace shelfwise {
namespace {

constexpr int kSlotsPerShelf = GameConst::ROW_CAPACITY;
constexpr int kLeastRowsDealt = 10;
/// On some boards no deal is playable; the best of these is taken then.
constexpr int kMostDeals = 100;

bool IsSingle(const ShelfData& shelf) { return shelf.type == ShelfData::ShelfType::Single; }

bool Contains(const std::vector<int>& numbers, int number) { return std::ranges::count(numbers, number) > 0; }

void DropSpentSets(std::vector<MatchableItemSet>& sets) {
  std::erase_if(sets, [](const MatchableItemSet& set) { return !set.HasMatchableItem(); });
}

/// One random deal.
class Deal {
 public:
  // The order matters: the empty slots depend on the stocked keys, the reserved sets avoid the
  // empty slots, and the rows are filled from all of these.
  explicit Deal(std::vector<ShelfData> board) : shelves(std::move(board)) {
    SearchMatchableItemSets();
    RandomFirstRowSlotEmpty();
    RandomSlotFirstRowAddSet();
    CreateStageData();
  }

  std::vector<ShelfData> shelves;
  /// Front slots meant for a ready set, when none was left.
  std::vector<int> unservedPicks;

 private:
  int ShelfCount() const { return static_cast<int>(shelves.size()); }
  // With 4 shelves a row spans 12 numbers, so row 1, shelf 2, slot 1 is 12 + 6 + 1 = 19.
  int SlotsPerRow() const { return kSlotsPerShelf * ShelfCount(); }
  /// A dispenser takes up three numbers too.
  int SlotNumber(int row, int shelf, int slot) const { return SlotsPerRow() * row + kSlotsPerShelf * shelf + slot; }
  // Looks at the lists alone, so a set must be dropped once it is spent, or the dealing would not
  // end.
  bool HasItemsLeft() const { return !stock.MatchableItemSets.empty() || !stock.keySets.empty(); }

  /// Empties every shelf but the dispensers into the stock.
  void SearchMatchableItemSets() {
    for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
      if (IsSingle(shelves[shelf])) {
        // Noted so that no reserved good is meant for a dispenser, whose rows stay in the record
        // as they are.
        for (int slot = 0; slot < kSlotsPerShelf; ++slot) slotSingle.push_back(SlotNumber(0, shelf, slot));
        continue;
      }
      // Leaves an empty list behind, to which `CreateStageData` appends the new rows.
      const std::vector<RowData> rows = std::exchange(shelves[shelf].rowsData, {});
      for (int row = 0; row < std::ssize(rows); ++row) {
        for (int slot = 0; slot < std::ssize(rows[row].items); ++slot) {
          Stock(SlotNumber(row, shelf, slot), rows[row].items[slot]);
        }
      }
    }
  }

  void Stock(int slotNumber, const MatchableItemData& item) {
    if (item.IsEmpty()) return;
    auto& sets = GameConst::IsKeyItem(item.id) ? stock.keySets : stock.MatchableItemSets;
    auto set = std::ranges::find(sets, item.id, &MatchableItemSet::ItemId);
    // The list may move when it grows, so the iterator is taken anew from `insert`. Adding at the
    // end keeps the ids in the order first met.
    if (set == sets.end()) set = sets.insert(set, {.ItemId = item.id});
    set->AppendMatchableItem(slotNumber, item);
  }

  /// As many as there are, when that is fewer than `count`.
  std::vector<int> DrawFrontSlots(int count, const std::vector<int>& taken) const {
    std::vector<int> free(SlotsPerRow());
    std::iota(free.begin(), free.end(), 0);
    std::erase_if(free, [&taken](int number) { return Contains(taken, number); });
    return ListExtensions::Randoms(free, std::min(count, static_cast<int>(free.size())));
  }

  void RandomFirstRowSlotEmpty() {
    for (const MatchableItemSet& set : stock.keySets) {
      std::ranges::copy(set.GetKeySlotsFirstRow(SlotsPerRow()), std::back_inserter(empties));
    }
    // The upper bound is excluded, so this is 3 or 4, on top of the key slots. A pick can fall on
    // a dispenser, which is not dealt, and then shows no gap.
    const int count = Random::Shared().Range(ShelfShuffler::Min_Slot_Empty, ShelfShuffler::Max_Slot_Empty);
    std::ranges::copy(DrawFrontSlots(count, empties), std::back_inserter(empties));
  }

  void RandomSlotFirstRowAddSet() {
    // The bounds 2 and 3 leave only 2, which makes six picks below.
    const int setCount =
        Random::Shared().Range(ShelfShuffler::Min_Ran_MatchableItemSet, ShelfShuffler::Max_Ran_MatchableItemSet);
    std::vector<int> taken = empties;
    std::ranges::copy(slotSingle, std::back_inserter(taken));

    auto& sets = stock.MatchableItemSets;
    auto current = sets.end();
    for (const int pick : DrawFrontSlots(setCount * GameConst::MATCHABLE_PER_SET, taken)) {
      // At 0 and 3 reserved goods a new set is looked for, and the next two picks draw from the
      // same one. If none has three left, the size stands still and the remaining picks go
      // unserved.
      if (readyItems.size() % GameConst::MATCHABLE_PER_SET == 0) {
        current = std::ranges::find_if(sets, &MatchableItemSet::HasMatchableItemSet);
      }
      if (current == sets.end()) {
        unservedPicks.push_back(pick);
      } else {
        readyItems[pick] = current->DequeueItem();
      }
    }
    // Not inside the loop, where erasing would invalidate `current`. It must come before the rows
    // are filled, as a spent set could be drawn there.
    DropSpentSets(sets);
  }

  void CreateStageData() {
    // A key that stood in row 12 keeps the loop going until that row is dealt, even when the goods
    // have run out.
    for (int row = 0; row < kLeastRowsDealt || HasItemsLeft(); ++row) {
      for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
        if (IsSingle(shelves[shelf])) continue;
        RowData& dealt = shelves[shelf].rowsData.emplace_back();
        for (int slot = 0; slot < kSlotsPerShelf; ++slot) AddMatchableItem(dealt, SlotNumber(row, shelf, slot));
      }
    }
  }

  /// Adds nothing once the goods have run out.
  void AddMatchableItem(RowData& row, int slotNumber) {
    // Keys come first because the front ones are listed in `empties` too: with the checks swapped,
    // such a key would stay in the stock.
    if (const std::optional<MatchableItemData> key = TakeKey(slotNumber)) {
      row.items.push_back(*key);
    } else if (Contains(empties, slotNumber)) {
      // An empty item holds the place, so that the goods after it keep their slots.
      row.items.emplace_back();
    } else if (readyItems.contains(slotNumber)) {
      row.items.push_back(readyItems[slotNumber]);
    } else if (auto& sets = stock.MatchableItemSets; !sets.empty()) {
      // Each remaining id is equally likely, however many goods it has: one with a single good is
      // drawn as readily as one with nine.
      row.items.push_back(sets[Random::Shared().Range(0, static_cast<int>(sets.size()))].DequeueItem());
      DropSpentSets(sets);
    }
  }

  std::optional<MatchableItemData> TakeKey(int slotNumber) {
    for (MatchableItemSet& set : stock.keySets) {
      if (std::optional<MatchableItemData> key = set.TakeKey(slotNumber)) {
        // May erase the set that the loop refers to, so the method has to return right after it.
        DropSpentSets(stock.keySets);
        return key;
      }
    }
    return std::nullopt;
  }

  SearchResult stock;
  /// The front slot numbers of the dispensers.
  std::vector<int> slotSingle;
  /// Front slots that get no good, those of the keys included.
  std::vector<int> empties;
  std::map<int, MatchableItemData> readyItems;
};

RowData GetRowData(const RowMatch& row, bool idsOnly) {
  RowData data;
  for (const Ref<MatchableItemBase>& item : row.Items()) {
    MatchableItemData& entry = data.items.emplace_back();
    // The empty entry stays in the list, so that positions in the record match the slots.
    if (!item) continue;
    entry.SetId(item->GetId());
    entry._isColorless = !idsOnly && item->ItemData()._isColorless;
  }
  return data;
}

}  // namespace

StageData ShelfShuffler::RandomMatchableItem(const std::vector<Ref<Shelf>>& createdShelves) {
  std::vector<ShelfData> shelves;
  for (const Ref<Shelf>& shelf : createdShelves) shelves.push_back(GetShelfData(*shelf));
  return Redeal(shelves);
}

StageData ShelfShuffler::Redeal(const std::vector<ShelfData>& shelves) {
  // Each deal copies `shelves`, so every attempt starts from the same board.
  Deal best(shelves);
  DealOutlook bestOutlook = JudgeDeal(best.shelves);
  for (int deals = 1; deals < kMostDeals && bestOutlook != DealOutlook::SetInReach; ++deals) {
    Deal next(shelves);
    const DealOutlook outlook = JudgeDeal(next.shelves);
    // A tie keeps the earlier deal. If the first is `RoomToMove`, only `SetInReach` can replace
    // it, and that ends the loop.
    if (outlook <= bestOutlook) continue;
    best = std::move(next);
    bestOutlook = outlook;
  }
  for (const int pick : best.unservedPicks) Log::Info("Slot ID {}: Cannot find matchable item!", pick);
  return {.shelfData = std::move(best.shelves)};
}

ShelfData ShelfShuffler::GetShelfData(const Shelf& shelf) {
  ShelfData data;
  // Must be set before the rows are read, as `IsSingle` goes by it.
  data.type = shelf.Type();
  data.shelfLock = shelf.ShelfLock();
  data.positionGrid = StageSetup::WorldPositionToGridPosition(shelf.Object().Position());
  for (const auto& row : shelf.Rows()) data.rowsData.push_back(GetRowData(*row, IsSingle(data)));
  // A dispenser's record keeps the defaults for the fields below.
  if (IsSingle(data)) return data;

  data._webAmount = shelf.GetWebAmount();
  data._door = shelf.Data()._door;
  data._id = shelf.Data()._id;
  data._conveyorId = shelf.Data()._conveyorId;
  return data;
}

}  // namespace shelfwise
