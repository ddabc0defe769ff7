/// A live shelf: rows of goods of which only the front one can be touched, and whatever blocks it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/shelves/row_match.h"
#include "content/stage/shelf_data.h"
#include "engine/signal.h"
#include "engine/template.h"

namespace shelfwise {

class DropMatchableReceiverSlot;
class MovableItem;
class MovableShelfDoor;
class OpacityGroup;
class ShelfLockDisplay;
class ShelfWebDisplay;

class Shelf : public Component {
 public:
  using CheckRowResult = shelfwise::CheckRowResult;

  // Wired by the template.

  Template matchItemTemplate;
  Template _movableDoorTemplate;
  /// Slot 0 of each row that shows; children of the shelf's own object. Rows behind them are hidden.
  std::vector<Ref<SceneObject>> rowPivots;
  Vec3 columnDistance{0.5F, 0, 0};
  std::vector<Ref<DropMatchableReceiverSlot>> receiveDropHitboxes;
  /// On an object of its own, which starts inactive.
  Ref<ShelfLockDisplay> lockObj;
  /// Where a used key goes.
  Ref<SceneObject> keyPos;
  Vec3 comboFxPosOffset{0, 0.5F, -1.2F};
  /// These four are optional.
  Ref<ShelfWebDisplay> _shelfWeb;
  Ref<OpacityGroup> rewardUnlockButtonCanvas;
  Ref<SceneObject> cabinetRenderer;
  Ref<SceneObject> shelfRenderer;

  /// While this is set the shelf refuses every drop.
  bool blockedForTutorial = false;
  /// With the number of items that a test of the front row cleared.
  Signal<int> onFinishCheckingMatch;

  /// Places the shelf and builds its blockers and rows.
  virtual void Setup(const ShelfData& data, bool delayScaleItems);
  virtual void SetupRow(RowMatch& row, int rowId, const RowData& data, bool delayScaleItems, bool spawnAnimWhenBumpRow);

  /// As it was built.
  const ShelfData& Data() const { return _shelfData; }
  ShelfData::ShelfType Type() const { return type; }
  /// With the keys still needed.
  const shelfwise::ShelfLock& ShelfLock() const { return shelfLock; }
  ShelfWebDisplay* ShelfWeb() const { return _shelfWeb.Get(); }
  SceneObject* KeyPos() const { return keyPos.Get(); }
  const std::vector<Ref<SceneObject>>& RowPivots() const { return rowPivots; }
  /// From the front; at least one once the shelf is set up.
  const std::vector<std::unique_ptr<RowMatch>>& Rows() const { return m_Rows; }
  RowMatch& GetFrontRow() const { return *m_Rows.at(0); }

  /// None for a hidden row.
  std::optional<Vec3> GetItemPosition(int rowId, int slot) const;
  std::optional<Vec3> GetItemLocalPosition(int rowId, int slot) const;
  Vec3 ComboFxPos() const;
  void MoveTo(Vec3 position);

  bool IsLocked() const { return shelfLock.lockAmount > 0; }
  bool HasDoor() const { return static_cast<bool>(_shelfDoor); }
  /// By a lock, a web or a door.
  bool IsBlocked() const;
  bool IsCheckingMatch() const { return checkMatchTask.IsRunning(); }
  /// Whether goods can be taken from it and dropped on it.
  bool CanInteract() const { return !IsBlocked() && !IsBusy(); }

  /// These end when what was dropped has settled.
  Task<DropMatchableResult> TryAddItemToSlot(Ref<MatchableItemBase> item, int slot);
  Task<DropMatchableResult> TryAddItemToSlot(Ref<MovableItem> movable, int slot);
  virtual void ToggleDropHitbox(bool on);

  /// Clears the front row and brings the next one forward, for as long as that changes anything.
  virtual Task<CheckRowResult> CheckMatchFrontRow();
  /// The same, answering the number of items left in the front row.
  Task<int> CheckFrontRow();
  /// Answers the number of items moved.
  virtual Task<int> BumpRowForward();
  Task<> DestroyItems();

  /// Opens one step of the lock; `key` may be null.
  void Unlock(MatchableItemBase* key, bool usedReward);
  void OnRewardUnlockShelfButton();
  /// Fails when a door stands here already.
  Task<DropMatchableResult> AddDoor(Ref<MovableItem> door, bool dropping);
  void RemoveDoor() { _shelfDoor = nullptr; }
  int GetWebAmount() const;
  void SetWebAmount(int layers);

 protected:
  virtual void OnRowBumped(int /*itemsMoved*/) {}

 private:
  void SetupLock();
  bool IsBusy() const { return IsCheckingMatch() || !_bumpRowTasks.empty(); }
  DropMatchableResult DropOnBlocker(MatchableItemBase& item);

  ShelfData _shelfData;
  ShelfData::ShelfType type = ShelfData::ShelfType::Cabinet;
  shelfwise::ShelfLock shelfLock;
  std::vector<std::unique_ptr<RowMatch>> m_Rows;
  Ref<MovableShelfDoor> _shelfDoor;
  Task<int> checkMatchTask;
  std::vector<TaskHandle> _bumpRowTasks;
};

}  // namespace shelfwise
