/// What the tester does to a good in the stage viewer, as announced on the event bus.
#pragma once

#include "board/items/matchable_item_base.h"
#include "engine/event_bus.h"

namespace shelfwise {

struct StageMakerEvent {
  enum class EventTypeEnum { SelectMatchItem, DeselectMatchItem };

  Ref<MatchableItemBase> MatchableItem;
  EventTypeEnum EventType = EventTypeEnum::SelectMatchItem;

  static void Trigger(MatchableItemBase& item, EventTypeEnum type) {
    EventBus::TriggerEvent(StageMakerEvent{item, type});
  }
};

}  // namespace shelfwise
