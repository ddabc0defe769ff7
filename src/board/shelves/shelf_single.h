/// The dispenser: one slot that takes no goods, and gives out the next item when its front one is taken.
#pragma once

#include "board/shelves/shelf.h"

namespace shelfwise {

class Slider;
class Text;

class ShelfSingle : public Shelf {
 public:
  /// Both show the items left, and are optional.
  Ref<Slider> _itemAmountSlider;
  Ref<Text> _itemAmountText;
  bool _disableDropWhenEmpty = true;

  void Setup(const ShelfData& data, bool delayScaleItems) override;
  void SetupRow(RowMatch& row, int rowId, const RowData& data, bool delayScaleItems,
                bool spawnAnimWhenBumpRow) override;
  void ToggleDropHitbox(bool on) override;

 protected:
  void OnRowBumped(int itemsMoved) override;

 private:
  int CountItems() const;
  void ShowItemsLeft(int count);

  bool _shelfEmptied = false;
};

}  // namespace shelfwise
