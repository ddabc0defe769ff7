/*
 * Keeps the number of web layers and brings the text and the web object in line with it at each
 * change.
 */
#include "board/blockers/shelf_web_display.h"

#include "engine/interface/text.h"

namespace shelfwise {

void ShelfWebDisplay::SetWebAmount(int layers) {
  _webAmount = layers;
  if (_webAmountText) _webAmountText->SetText(std::to_string(layers));
  if (_webDisplay) _webDisplay->SetActive(layers > 0);
}

void ShelfWebDisplay::OnWebClear() {
  if (_webAmount <= 0) return;
  // The count drops before the signal, so listeners get what is left.
  SetWebAmount(_webAmount - 1);
  onLayerCleared.Raise(_webAmount);
}

}  // namespace shelfwise
