/// The good of ordinary play: its carrier keeps it under its shelf, so it rides a belt with it.
#pragma once

#include "board/items/matchable_item.h"

namespace shelfwise {

class MovableItem;

class MatchableItemMovable : public MatchableItem {
 public:
  void SetRow(RowMatch& row, bool updateVisual) override;
  void MoveToPosition(Vec3 pos, SceneObject& targetShelf) override;
  void MoveToShelf(shelfwise::Shelf& shelf, int posId, int rowId) override;

 protected:
  void Initialize() override;
  void AnnouncePickUp() override;

 private:
  /// On the same object.
  Ref<MovableItem> _movableItem;
};

}  // namespace shelfwise
