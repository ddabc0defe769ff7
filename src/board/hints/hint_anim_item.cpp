/*
 * Keeps its own copy of the hinted goods while they pulse, so Stop reaches them even after the
 * hint's cache has been cleared.
 */
#include "board/hints/hint_anim_item.h"

#include "board/items/matchable_item_base.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

void HintAnimItem::Hint(const HintSetFrontRow::Hintable& hint) {
  currentTargetItems = hint.ItemsToPickup;
  ToggleHintAnim(true);
}

void HintAnimItem::Hint(const HintToMatch::Hintable& hint) {
  // Free slots come along as null entries, which ToggleHintAnim skips.
  currentTargetItems = hint.TargetShelf->GetFrontRow().Items();
  currentTargetItems.push_back(hint.ItemToPickup);
  ToggleHintAnim(true);
}

void HintAnimItem::ToggleHintAnim(bool on) {
  for (const Ref<MatchableItemBase>& item : currentTargetItems) {
    if (item) item->ToggleHintAnim(on);
  }
}

void HintAnimItem::Stop() {
  ToggleHintAnim(false);
  currentTargetItems.clear();
}

}  // namespace shelfwise
