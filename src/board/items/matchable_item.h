/// A good that can show, for testers, when a finger has selected it.
#pragma once

#include "board/items/matchable_item_base.h"

namespace shelfwise {

class ItemSelectColor;

class MatchableItem : public MatchableItemBase {
 public:
  /// Starts disabled.
  Ref<ItemSelectColor> debugRendererColor;

  void Setup(RowMatch& sender, int posInRow, const MatchableItemData& itemData) override;

 private:
  void OnDebugModeChange(bool on);
};

}  // namespace shelfwise
