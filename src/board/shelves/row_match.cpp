/*
 * A row is a list of slots in which the index is the slot number and an empty reference is a free
 * slot. `Setup` fills it from the stage data, drops and removals change single slots, and
 * `CheckMatch` empties it when its goods are all alike. The row only records who stands where;
 * moving and animating are left to the goods and to the shelf.
 */
#include "board/shelves/row_match.h"

#include <algorithm>

#include "board/events/game_score_event.h"
#include "board/items/matchable_item_base.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"
#include "services/haptics/vibration_wrapper.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

std::string CheckRowResult::ToString() const { return fmt::format("itemCount:{0},score:{1}", ItemCount, Score); }

void RowMatch::Setup(Shelf& shelf, int id) {
  Id = id;
  m_Shelf = shelf;
  m_Items.clear();
}

// The slot is appended before the entry is looked at, so an empty entry still takes up its place:
// goods A, nothing, B end up in slots 0 and 2.
void RowMatch::Setup(Shelf& shelf, int id, const RowData& data, bool delayScaleItems, bool spawnAnimWhenBumpRow) {
  Setup(shelf, id);
  for (const MatchableItemData& entry : data.items) {
    const int slot = static_cast<int>(m_Items.size());
    m_Items.emplace_back();
    if (entry.IsEmpty()) continue;

    auto& item = shelf.matchItemTemplate.Instantiate<MatchableItemBase>(&shelf.Object());
    item.Setup(*this, slot, entry);
    item.SpawnAnim(delayScaleItems ? GameConst::GAME_START_UI_ANIM_DURATION : 0);
    item.SpawnAnimWhenBumpRow = spawnAnimWhenBumpRow;
    m_Items[slot] = item;
    StageSetup::CreateNewItemEvent::Trigger(item);
  }

  const int capacity = GameConst::GetRowCapacity(shelf.Type());
  // Rows below the shelf's maximum row are padded with empty slots, never cut: with a capacity of
  // 3, a single entry gives three slots. Deeper rows keep the length of their data.
  if (id < GameConst::GetMaxRow(shelf.Type()) && std::ssize(m_Items) < capacity) m_Items.resize(capacity);
}

int RowMatch::GetItemCount() const {
  return static_cast<int>(std::count_if(m_Items.begin(), m_Items.end(), [](const auto& item) { return item.Get(); }));
}

bool RowMatch::HasSlot(int slot) const {
  if (slot >= 0 && slot < std::ssize(m_Items)) return true;
  Log::Error("m_Items does not have index {0}", slot);
  return false;
}

bool RowMatch::SlotIsEmpty(int slot) const { return !HasSlot(slot) || !m_Items[slot]; }

// Slot 4 in a row of three makes it five long, with slot 3 left empty. A negative slot does not
// grow the row; `HasSlot` logs it and the call fails.
DropMatchableResult RowMatch::AddItem(MatchableItemBase& item, int slot) {
  if (slot >= std::ssize(m_Items)) m_Items.resize(slot + 1);
  if (!HasSlot(slot) || m_Items[slot]) return DropMatchableResult::Failed;
  m_Items[slot] = item;
  return DropMatchableResult::Success;
}

// `finalSlot` is -1 on failure. With a good in slot 0 and the others free, another good aimed at
// slot 0 lands in slot 1. The slot is claimed here, but the one the item came from is not cleared.
DropMatchableResult RowMatch::TryDropItem(MatchableItemBase& item, int wantedSlot, int& finalSlot) {
  finalSlot = -1;
  if (m_Shelf->Type() == ShelfData::ShelfType::Single) return DropMatchableResult::Failed;

  const auto canTake = [&](int slot) { return !m_Items[slot] || m_Items[slot] == &item; };
  if (HasSlot(wantedSlot) && canTake(wantedSlot)) {
    finalSlot = wantedSlot;
  } else {
    const auto free = std::find_if(m_Items.begin(), m_Items.end(), [](const auto& other) { return !other; });
    if (free == m_Items.end()) return DropMatchableResult::Failed;
    finalSlot = static_cast<int>(free - m_Items.begin());
  }
  m_Items[finalSlot] = item;
  return DropMatchableResult::Success;
}

void RowMatch::RemoveItem(const MatchableItemBase& item) {
  const int slot = item.PositionId();
  // A good that no longer stands in the slot it names must not remove the one that has taken its
  // place.
  if (HasSlot(slot) && m_Items[slot] == &item) m_Items[slot] = nullptr;
}

void RowMatch::RemoveItem(int slot) {
  if (HasSlot(slot)) m_Items[slot] = nullptr;
}

bool RowMatch::IsFullOfOneKind() const {
  // A row of one slot would otherwise match itself as soon as it held a good.
  if (m_Items.size() <= 1 || !m_Items.front()) return false;
  const std::string& id = m_Items.front()->GetId();
  return std::all_of(m_Items.begin(), m_Items.end(),
                     [&](const auto& item) { return item && !item->IsLeaving() && item->GetId() == id; });
}

// Three alike give a `result` of 3 items and score 0 during the wait, then 0 items and score 3.
// Without a match the item count stays and the answer is 0.
Task<int> RowMatch::CheckMatch(std::shared_ptr<CheckRowResult> result) {
  const int count = GetItemCount();
  if (result) *result = {.ItemCount = count};
  if (!IsFullOfOneKind()) co_return 0;

  // The slots are emptied before the wait, so the row already counts as empty while its goods are
  // still animating.
  for (Ref<MatchableItemBase>& slot : m_Items) {
    slot->ScoreByMatch();
    slot = nullptr;
  }
  co_await GameSeconds(GameConst::MATCH_ANIM_DURATION_MS / 1000.0);
  co_await NextFrame();  // The goods score first.

  if (result) *result = {.Score = count};
  GameScoreEvent::TriggerSetMatched(m_Shelf->ComboFxPos());
  AudioManager::Instance().PlaySfx("match");
  VibrationWrapper::PlayPreset(HapticPreset::Selection);
  co_return count;
}

}  // namespace shelfwise
