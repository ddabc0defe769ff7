/// The carrier of whatever is dragged from shelf to shelf: a good, or with no good a door.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace shelfwise {

class MatchableItemBase;
class SelectByFinger;
class Selectable;
class Shelf;

class MovableItem : public Component {
 public:
  enum class ItemType { Matchable, Door };

  Ref<Selectable> selectable;
  /// Optional: a door's model, which is put back at `modelInitialPos` after a cancelled drag.
  Ref<SceneObject> modelParent;
  Vec3 modelInitialPos{0};
  int PositionId = 0;

  virtual void Setup(MatchableItemBase& item);
  /// A carrier has no state or look of its own to prepare.
  void Initialize() {}
  void RefreshVisual(bool /*instantly*/) {}
  MatchableItemBase* Matchable() const { return _matchableItem.Get(); }
  ItemType GetItemType() const { return _matchableItem ? ItemType::Matchable : ItemType::Door; }
  Shelf* GetShelf() const { return _shelf.Get(); }
  void SetShelf(Shelf& shelf);

  virtual void MoveToPosition(Vec3 pos);
  virtual void MoveToShelf(Shelf& shelf, int posId, int rowId);

  virtual bool CanBePickedUp() const { return true; }
  virtual void OnFingerSelect(SelectByFinger& selection);
  /// Leaves its shelf's object, so that a belt does not carry it from under the finger.
  virtual void OnPickedUp();
  virtual void OnDropped(SceneObject& dropTarget);
  /// For a door.
  Task<> DropToPosition(Vec3 localPos, Ref<Shelf> shelf);
  /// Ends a drag with `CancelMove`.
  void ReturnToStartPosition();
  void PutBackIfHeld();

 private:
  Ref<MatchableItemBase> _matchableItem;
  Ref<Shelf> _shelf;
  Ref<SceneObject> _previousParent;
  bool doorHeld = false;
};

}  // namespace shelfwise
