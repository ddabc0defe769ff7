/// One row of a shelf: its slots, and the test that clears three alike.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/shelves/drop_matchable_result.h"
#include "engine/task.h"

namespace shelfwise {

class MatchableItemBase;
class Shelf;
struct RowData;

struct CheckRowResult {
  /// Left in the front row.
  int ItemCount = 0;
  /// Items cleared.
  int Score = 0;

  std::string ToString() const;
};

class RowMatch : public Owner {
 public:
  /// 0 is the front row.
  int Id = 0;

  /// With no slots.
  void Setup(Shelf& shelf, int id);
  /// Makes the row's goods. With `delayScaleItems` they appear only after the stage's opening animation.
  void Setup(Shelf& shelf, int id, const RowData& data, bool delayScaleItems, bool spawnAnimWhenBumpRow);

  Shelf& GetShelf() const { return *m_Shelf; }
  /// One entry for each slot; an empty one for an empty slot.
  const std::vector<Ref<MatchableItemBase>>& Items() const { return m_Items; }
  int GetItemCount() const;
  /// A slot that the row does not have is logged, and counts as empty.
  bool SlotIsEmpty(int slot) const;

  /// Fails when the slot is taken. A row that is too short grows.
  DropMatchableResult AddItem(MatchableItemBase& item, int slot);
  /// Into the wanted slot, else the first free one. An item over its own slot stays there.
  DropMatchableResult TryDropItem(MatchableItemBase& item, int wantedSlot, int& finalSlot);
  void RemoveItem(const MatchableItemBase& item);
  void RemoveItem(int slot);

  /// Clears the row when it is full of one kind, and answers how many items that took.
  Task<int> CheckMatch(std::shared_ptr<CheckRowResult> result = nullptr);

 private:
  bool HasSlot(int slot) const;
  bool IsFullOfOneKind() const;

  std::vector<Ref<MatchableItemBase>> m_Items;
  Ref<Shelf> m_Shelf;
};

}  // namespace shelfwise
