/*
 * Teaches the player to drag a key to a locked shelf. Setup looks for both and either gives up or
 * sets the hand moving between them. From then on events move the cut-out: to the lock while the
 * key is held, and back to the key when the move is cancelled. The last counted drop ends it.
 */
#include "screens/tutorial/displays/unlock_with_key_tut_display.h"

#include "board/events/game_event.h"
#include "board/hints/hint_hand.h"
#include "board/hints/hint_to_match.h"
#include "board/items/matchable_item_base.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "screens/tutorial/tutorial_scenario.h"

namespace shelfwise {
namespace {

constexpr int kMiddleSlot = 1;

/// Its shelf may still be busy with what a booster did.
bool IsWithinReach(const MatchableItemBase& key) { return key.IsFrontRow() && !key.Shelf().IsBlocked(); }

}  // namespace

void UnlockWithKeyTutDisplay::Setup(const TutorialData& data, SceneObject* stepObject) {
  BoardTutorialDisplay::Setup(data, stepObject);
  FindTargets();
  if (!_targetItem || !IsWithinReach(*_targetItem) || !_targetShelf) {
    CompleteUntaught();
    return;
  }
  // Set only after the early return above, which would otherwise leave the idle hint paused.
  Hints().PausedForTutorial = true;
  if (auto* hand = Hints().Hand()) hand->Setup(_targetItem->Object().Position(), _targetShelf->ComboFxPos());
  MarkKey();
  if (enableMask) TutorialScenario::ToggleBlockAllItemsForTutorial(_targetItem.Get(), _targetShelf.Get(), true);
}

void UnlockWithKeyTutDisplay::FindTargets() {
  _targetItem =
      LastGroupsFirst([](const MatchableItemBase& item) { return item.ItemData().itemType == ShelfItemType::Key; });
  for (const auto& shelf : Ref(StageSetup::Instance())->CreatedShelves()) {
    // The first locked shelf in the list is kept; later ones do not replace it.
    if (!_targetShelf && shelf->IsLocked()) _targetShelf = shelf;
  }
}

void UnlockWithKeyTutDisplay::MarkKey() {
  // Once a drop has lifted the mask, enableMask is false and further rounds get no cut-out.
  if (enableMask && _targetItem) ShowCutOut(kPickUp, _targetItem->Object().Position());
}

void UnlockWithKeyTutDisplay::MarkLock() {
  if (enableMask && _targetShelf) ShowCutOut(kDrop, _targetShelf->GetItemPosition(0, kMiddleSlot).value());
}

void UnlockWithKeyTutDisplay::OnGameEvent(const GameEvent& event) {
  if (event.EventType == GameEvent::Type::MatchablePickedUp) MarkLock();
  if (event.EventType == GameEvent::Type::CancelMove) MarkKey();
  // The order matters: CountDrop runs only for a drop, so other events neither count nor lift the
  // mask.
  if (event.EventType != GameEvent::Type::MatchableDropped || !CountDrop()) return;
  Hints().PausedForTutorial = false;
  if (auto* hand = Hints().Hand()) hand->Stop();
  Complete();
}

}  // namespace shelfwise
