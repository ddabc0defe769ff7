/*
 * Adds a counter to the ordinary shelf and shuts its drop hitboxes once it has run dry. The count
 * is taken from the rows after set-up and after each test of the front row, and from the goods
 * moved after each bump.
 */
#include "board/shelves/shelf_single.h"

#include "engine/interface/slider.h"
#include "engine/interface/text.h"

namespace shelfwise {

void ShelfSingle::Setup(const ShelfData& data, bool delayScaleItems) {
  Shelf::Setup(data, delayScaleItems);
  const int count = CountItems();
  if (_itemAmountSlider) _itemAmountSlider->SetMaxValue(static_cast<float>(count));
  ShowItemsLeft(count);
  // A magnet or a rewarded unlock takes from behind the front good, and then nothing comes forward.
  onFinishCheckingMatch.Subscribe(this, [this](int /*cleared*/) { ShowItemsLeft(CountItems()); });
}

int ShelfSingle::CountItems() const {
  int count = 0;
  for (const auto& row : Rows()) count += row->GetItemCount();
  return count;
}

void ShelfSingle::SetupRow(RowMatch& row, int rowId, const RowData& data, bool delayScaleItems,
                           bool /*spawnAnimWhenBumpRow*/) {
  // The base set-up passes false here; a dispenser's goods are made with true instead.
  Shelf::SetupRow(row, rowId, data, delayScaleItems, true);
}

void ShelfSingle::ToggleDropHitbox(bool on) {
  Shelf::ToggleDropHitbox(on && !(_shelfEmptied && _disableDropWhenEmpty));
}

void ShelfSingle::OnRowBumped(int itemsMoved) {
  // A bump follows only on an empty front row, so the goods moved are all that are left: five rows
  // of one, with the front good taken, show 4.
  ShowItemsLeft(itemsMoved);
  if (itemsMoved > 0) return;
  if (_disableDropWhenEmpty) ToggleDropHitbox(false);
  _shelfEmptied = true;
}

void ShelfSingle::ShowItemsLeft(int count) {
  if (_itemAmountSlider) _itemAmountSlider->SetValue(static_cast<float>(count));
  if (_itemAmountText) _itemAmountText->SetText(std::to_string(count));
}

}  // namespace shelfwise
