/// A good in a slot. It carries out the movements that the rules ask of it, and announces them.
#pragma once

#include <string>

#include "board/items/item_darkener.h"
#include "content/stage/matchable_item_data.h"
#include "engine/component.h"
#include "engine/tween.h"

namespace shelfwise {

class BoxCollider;
class MatchableRenderer;
class RowMatch;
class SelectByFinger;
class Selectable;
class Shelf;

/// Its tasks end when it is destroyed.
class MatchableItemBase : public Component {
 public:
  static constexpr float RowTransitionTime = 0.2F;

  // Wired by the template.

  Ref<BoxCollider> hitbox;
  /// Holds the model, and is lifted while the good is held.
  Ref<SceneObject> modelParent;
  Ref<Selectable> selectable;
  Vec3 offsetMatchFxPos{0, 0.3F, -0.5F};
  Vec3 modelPosChangeOnPickUp{0, 0.175F, -1.25F};
  /// How long a key takes to turn in its lock.
  float unlockTime = 0.4F;

  /// A hidden good that comes into view grows in, rather than being shown after a moment.
  bool SpawnAnimWhenBumpRow = false;

  virtual void Setup(RowMatch& sender, int posInRow, const MatchableItemData& itemData);

  /// As authored: an item-set map changes only the model.
  virtual const std::string& GetId() const { return _itemData.id; }
  /// The id at set-up, which a swap does not change.
  const std::string& OriginalItemId() const { return originalItemId; }
  const MatchableItemData& ItemData() const { return _itemData; }
  RowMatch& GetRow() const { return *m_Row; }
  shelfwise::Shelf& Shelf() const;
  int RowId() const;
  bool IsFrontRow() const { return RowId() == 0; }
  int PositionId() const { return positionId; }
  void SetPositionId(int slot) { positionId = slot; }
  /// Null when its id has no model.
  MatchableRenderer* CurrentRenderer() const { return currentRenderer.Get(); }
  std::string ToString() const;

  /// False in a hidden row.
  bool IsVisible() const;
  /// By a finger, from the pick-up to the release.
  bool IsHeld() const { return held; }
  /// On its way off the board: cleared, pulled, used as a key or shuffled. It can no longer be taken or matched.
  bool IsLeaving() const { return leaving; }
  bool CanBePickedUp() const;

  virtual void OnFingerSelect(SelectByFinger& selection);
  virtual void OnFingerRelease(SelectByFinger& /*selection*/) {}
  /// Ends a drag with `CancelMove`.
  void ReturnToStartPosition();
  void PutBackIfHeld();
  /// `row` has already taken the good into that slot.
  virtual Task<> DropToPosition(Vec3 pos, Ref<RowMatch> row, int posInRow);

  virtual void SetRow(RowMatch& row, bool updateVisual);
  virtual void MoveToPosition(Vec3 pos, SceneObject& targetShelf);
  virtual void MoveToShelf(shelfwise::Shelf& shelf, int posId, int rowId);
  virtual Task<> ChangeRow(Ref<RowMatch> newRow);
  virtual Task<> MoveToPositionAnim(Vec3 newLocalPos);
  void StopTweenMove() { tweenMoveToPos.Kill(); }

  /// Ends when the growth starts.
  Task<> SpawnAnim(float delay);
  /// Scores and destroys a good whose row empties the slot itself.
  Task<> ScoreByMatch();
  /// The same for a good that must leave its slot first.
  void Score();
  /// Scores at the end.
  Task<> AttractByMagnet(Vec3 magnetPos, float animDuration);
  /// Leaves the good inactive, still in its slot.
  Task<> FlyToShuffle(Vec3 targetPos, float animDuration);
  /// The id changes at once and the model within the second that it takes.
  virtual Task<> SwapItem(std::string newItemId);
  virtual Task<> ConsumeAsKey(Ref<shelfwise::Shelf> targetShelf, float despawnAfterSec);
  Task<> ShakeThenDestroy();

  virtual void ToggleHitbox(bool value);
  void ToggleBlockClickForTutorial(bool block);
  void CheckToggleHitBox();
  void ToggleHintAnim(bool on);
  /// Darkens every good behind the front row.
  virtual void RefreshVisual(bool instantly);
  virtual void ToggleDarken(bool darken, bool instantly);

 protected:
  virtual void Initialize();
  /// Takes the record and shows its model in place of the one before.
  virtual void SetupModel(const MatchableItemData& itemData);
  /// The good was lifted: says so, with its sound.
  virtual void AnnouncePickUp();

  MatchableItemData _itemData;
  Ref<MatchableRenderer> currentRenderer;
  /// Of its slot, as of the last placement.
  Vec3 startPosition{0};

 private:
  void Lift();
  void Lower();
  void SetAirborne(bool airborne);
  void BeginLeaving();
  Task<> ComeIntoView();

  Ref<RowMatch> m_Row;
  int positionId = 0;
  std::string originalItemId;
  ItemDarkener _itemDarkener;
  Vec3 modelInitialPos{0};
  Tween tweenMoveToPos;
  bool blockClickForTutorial = false;
  bool held = false;
  bool leaving = false;
  bool scored = false;
};

}  // namespace shelfwise
