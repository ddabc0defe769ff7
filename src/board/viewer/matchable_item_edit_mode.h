/// A good in the stage viewer: never dragged or darkened, and selectable in any row that shows.
#pragma once

#include "board/items/matchable_item_base.h"

namespace shelfwise {

class MatchableItemEditMode : public MatchableItemBase {
 public:
  void OnFingerSelect(SelectByFinger& selection) override;
  void OnFingerRelease(SelectByFinger& selection) override;
  void ToggleHitbox(bool /*value*/) override {}
  void ToggleDarken(bool darken, bool instantly) override;
  /// Takes over from a swap that is still under way.
  Task<> SwapItem(std::string newItemId) override;

 private:
  Task<> swap;
};

}  // namespace shelfwise
