/*
 * Listens for pick-ups and ignores drops and cancelled moves, which is why the last movable stays
 * on record.
 */
#include "board/input/movable_manager.h"

#include "board/events/game_event.h"
#include "board/events/move_item_event.h"
#include "board/input/movable_item.h"
#include "board/items/matchable_item_base.h"

namespace shelfwise {

void MovableManager::Start() { EventBus::AddListener<MoveItemEvent>(this, &MovableManager::OnMoveItemEvent); }

void MovableManager::OnMoveItemEvent(const MoveItemEvent& event) {
  if (event.EventType != MoveItemEvent::Type::PickedUp) return;
  // Stored before the game event goes out, so its listeners already find the new movable here. A
  // door is stored too, without that event.
  pickingUpItem = event.MovableItem;
  if (MatchableItemBase* item = pickingUpItem->Matchable())
    GameEvent::Trigger(GameEvent::Type::MatchablePickedUp, item);
}

}  // namespace shelfwise
