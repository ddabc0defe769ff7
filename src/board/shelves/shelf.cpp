/*
 * A shelf owns its rows, front row first, and decides what may be dropped on it. A drop is first
 * held against the tutorial flag, then against lock, web and door, and only then offered to the
 * front row. `CheckMatchFrontRow` clears that row and, once it is empty, pulls the rows behind it
 * forward and tests again. While a test or a bump is running the shelf is busy and refuses goods;
 * `checkMatchTask` and `_bumpRowTasks` carry that state.
 */
#include "board/shelves/shelf.h"

#include "ads/facade/ads_utils.h"
#include "board/blockers/movable_shelf_door.h"
#include "board/blockers/shelf_lock_display.h"
#include "board/blockers/shelf_web_display.h"
#include "board/controller/game_sort_manager.h"
#include "board/controller/stage_analytics.h"
#include "board/input/drop_matchable_receiver_slot.h"
#include "board/input/movable_item.h"
#include "board/items/matchable_item_base.h"
#include "board/setup/stage_setup.h"
#include "engine/interface/opacity_group.h"
#include "engine/touch/box_collider.h"

namespace shelfwise {

namespace {

constexpr float kDestroyItemsSeconds = 1;

}  // namespace

void Shelf::Setup(const ShelfData& data, bool delayScaleItems) {
  _shelfData = data;
  MoveTo(StageSetup::GridPositionToWorldPosition(data.positionGrid));
  // The type must be set before the rows are made, because `RowMatch::Setup` reads it to find the
  // row's capacity.
  type = data.type;
  shelfLock = data.shelfLock;
  SetupLock();
  if (_shelfWeb) _shelfWeb->Setup(data._webAmount);
  if (data._door > 0) AddDoor(_movableDoorTemplate.Instantiate<MovableItem>(&Object()), false);

  const auto addRow = [&](const RowData& rowData) {
    // Read before the new row is appended, so the id equals the row's index.
    const int rowId = static_cast<int>(m_Rows.size());
    SetupRow(*m_Rows.emplace_back(std::make_unique<RowMatch>()), rowId, rowData, delayScaleItems, false);
  };
  for (const RowData& rowData : data.rowsData) addRow(rowData);
  // `GetFrontRow` takes row 0 without asking, so a shelf without row data still gets one empty
  // row.
  if (m_Rows.empty()) addRow({});

  for (int slot = 0; slot < std::ssize(receiveDropHitboxes); ++slot) {
    receiveDropHitboxes[slot]->Shelf = this;
    receiveDropHitboxes[slot]->PositionId = slot;
  }
  if (type == ShelfData::ShelfType::Shelf) {
    if (shelfRenderer) shelfRenderer->SetActive(true);
    if (cabinetRenderer) cabinetRenderer->SetActive(false);
  }
}

void Shelf::SetupRow(RowMatch& row, int rowId, const RowData& data, bool delayScaleItems, bool spawnAnimWhenBumpRow) {
  row.Setup(*this, rowId, data, delayScaleItems, spawnAnimWhenBumpRow);
}

std::optional<Vec3> Shelf::GetItemPosition(int rowId, int slot) const {
  const std::optional<Vec3> local = GetItemLocalPosition(rowId, slot);
  return local ? std::optional(Object().ToWorld(*local)) : std::nullopt;
}

// With the default column distance of 0.5, slot 2 lies 1.0 along x from its row's pivot. The slot
// itself is not checked against the row's length.
std::optional<Vec3> Shelf::GetItemLocalPosition(int rowId, int slot) const {
  if (rowId < 0 || rowId >= std::ssize(rowPivots)) return std::nullopt;
  return rowPivots[rowId]->LocalPosition() + columnDistance * static_cast<float>(slot);
}

Vec3 Shelf::ComboFxPos() const { return Object().Position() + comboFxPosOffset; }

void Shelf::MoveTo(Vec3 position) { Object().SetPosition(position); }

bool Shelf::IsBlocked() const { return GetWebAmount() > 0 || HasDoor() || IsLocked(); }

// Drops.

Task<DropMatchableResult> Shelf::TryAddItemToSlot(Ref<MatchableItemBase> item, int slot) {
  if (blockedForTutorial) co_return DropMatchableResult::Failed;
  // This comes before `CanInteract`, which also fails on a blocked shelf: a key would then never
  // reach the lock.
  if (IsBlocked()) co_return DropOnBlocker(*item);
  if (!CanInteract()) co_return DropMatchableResult::Failed;

  int finalSlot = 0;
  // The front row hands out the slot before the good travels there, so a second drop during the
  // flight finds it taken. `value()` needs a pivot for row 0.
  const DropMatchableResult result = GetFrontRow().TryDropItem(*item, slot, finalSlot);
  if (result == DropMatchableResult::Success) {
    const Task<> drop = item->DropToPosition(GetItemPosition(0, finalSlot).value(), GetFrontRow(), finalSlot);
    co_await drop;
  }
  co_return result;
}

Task<DropMatchableResult> Shelf::TryAddItemToSlot(Ref<MovableItem> movable, int slot) {
  if (blockedForTutorial) co_return DropMatchableResult::Failed;
  const Ref<MatchableItemBase> item = movable->Matchable();
  // A movable without a good is handled as a door. That path skips the tests for a lock, a web and
  // a busy shelf; only another door stops it.
  const Task<DropMatchableResult> drop = item ? TryAddItemToSlot(item, slot) : AddDoor(movable, true);
  co_return co_await drop;
}

// The lock is asked first, so a key works on a locked shelf even when a web or a door blocks it
// too. Without a lock, whatever was dropped is refused.
DropMatchableResult Shelf::DropOnBlocker(MatchableItemBase& item) {
  if (!IsLocked()) return DropMatchableResult::Failed;
  if (item.ItemData().itemType != ShelfItemType::Key) {
    lockObj->PlayShakeAnim();
    return DropMatchableResult::Failed;
  }
  Unlock(&item, false);
  return DropMatchableResult::Consumed;
}

void Shelf::ToggleDropHitbox(bool on) {
  for (const auto& slot : receiveDropHitboxes) slot->Hitbox->SetEnabled(on);
  // The unlock button takes touches just when the drop hitboxes do not.
  if (rewardUnlockButtonCanvas) rewardUnlockButtonCanvas->blocksTouches = !on;
}

// Clearing, and moving rows forward.

Task<Shelf::CheckRowResult> Shelf::CheckMatchFrontRow() {
  const ScopedAction busy = GameSortManager::CreateShelfAnimActionThread();
  while (IsBusy()) co_await NextFrame();

  const auto result = std::make_shared<CheckRowResult>();
  // Kept in the field rather than a local, since `IsCheckingMatch` and so `IsBusy` look at it.
  checkMatchTask = GetFrontRow().CheckMatch(result);
  const int cleared = co_await checkMatchTask;
  onFinishCheckingMatch.Raise(cleared);
  // Goods left in front hold back the rows behind them, so nothing moves until the front row is
  // empty.
  if (result->ItemCount > 0) co_return *result;

  const Task<int> bump = BumpRowForward();
  const int moved = co_await bump;
  OnRowBumped(moved);
  if (moved == 0) co_return *result;

  // The answer is that of the last round. If three goods are cleared and two that differ come
  // forward, it is 2 items and score 0; listeners heard of the 3 through `onFinishCheckingMatch`.
  // An empty row in between costs one more round, as the goods behind it advance one row at a
  // time.
  const Task<CheckRowResult> again = CheckMatchFrontRow();
  co_return co_await again;
}

Task<int> Shelf::CheckFrontRow() {
  const Task<CheckRowResult> check = CheckMatchFrontRow();
  const CheckRowResult result = co_await check;
  co_return result.ItemCount;
}

// Goes from front to back, so each row is asked to move out before the one behind it is asked to
// move in. The row objects stay where they are; only the goods change rows.
Task<int> Shelf::BumpRowForward() {
  for (std::size_t row = 1; row < m_Rows.size(); ++row) {
    for (const Ref<MatchableItemBase>& slot : m_Rows[row]->Items()) {
      if (slot) _bumpRowTasks.push_back(slot->ChangeRow(*m_Rows[row - 1]));
    }
  }
  const int moved = static_cast<int>(_bumpRowTasks.size());
  const Task<> moves = WhenAll(_bumpRowTasks);
  co_await moves;
  // Must be emptied before the next test: `IsBusy` counts these tasks even when they are finished,
  // and `CheckMatchFrontRow` would wait for ever.
  _bumpRowTasks.clear();
  co_return moved;
}

// Starts the goods shaking and then waits a fixed second of game time, not for the goods
// themselves.
Task<> Shelf::DestroyItems() {
  for (const auto& row : m_Rows) {
    for (const Ref<MatchableItemBase>& item : row->Items()) {
      if (item) item->ShakeThenDestroy();
    }
  }
  co_await GameSeconds(kDestroyItemsSeconds);
}

// Locks, webs and doors.

void Shelf::SetupLock() {
  if (!IsLocked()) return;
  lockObj->SetLockAmount(static_cast<int>(shelfLock.lockAmount));
  lockObj->Object().SetActive(true);
}

// Call it only while the shelf is locked, as both callers check. A lock of 2 goes to 1 and stays
// shut; the next step brings it to 0 and opens it.
void Shelf::Unlock(MatchableItemBase* key, bool usedReward) {
  shelfLock.lockAmount -= 1;
  lockObj->SetLockAmount(static_cast<int>(shelfLock.lockAmount));
  if (!IsLocked()) lockObj->Unlock();

  if (key) {
    if (StageSetup* setup = StageSetup::Instance()) setup->RemoveKey(*key);
    key->ConsumeAsKey(this, lockObj->UnlockAnimDuration());
  }
  if (const auto* manager = GameSortManager::Instance()) LogShelfUnlocked(*manager->SessionData(), usedReward);
}

void Shelf::OnRewardUnlockShelfButton() {
  const GameSortManager* manager = GameSortManager::Instance();
  // A shuffle under way would replace this shelf during the advertisement, and the reward would go with it.
  if (!IsLocked() || !manager || !manager->TakesTouches()) return;
  const auto onAnswer = [this](bool granted) {
    // Asked again, because a key may have opened the lock during the advertisement. With no key
    // left on the board the step is still opened, with a null key.
    if (granted && IsLocked()) Unlock(StageSetup::Instance()->GetAKeyAndConsume(), true);
  };
  AdsUtils::ShowReward(AdPlacement::Unlock_Shelf_Rewarded_208, {this, onAnswer});
}

Task<DropMatchableResult> Shelf::AddDoor(Ref<MovableItem> door, bool dropping) {
  if (HasDoor()) co_return DropMatchableResult::Failed;
  // The move is judged as the door lands, and by then it must stand here alone.
  if (Shelf* from = door->GetShelf(); from && from != this) from->RemoveDoor();
  // Set before the door lands, so that the shelf already counts as blocked and refuses a second
  // door during the drop.
  _shelfDoor = door->Object().Get<MovableShelfDoor>();
  if (dropping) {
    const Task<> drop = door->DropToPosition(Vec3(0), this);
    co_await drop;
  } else {
    door->MoveToPosition(Object().Position());
  }
  _shelfDoor->SetShelf(*this);
  co_return DropMatchableResult::Success;
}

int Shelf::GetWebAmount() const { return _shelfWeb ? _shelfWeb->WebAmount() : 0; }

void Shelf::SetWebAmount(int layers) {
  if (_shelfWeb) _shelfWeb->SetWebAmount(layers);
}

}  // namespace shelfwise
