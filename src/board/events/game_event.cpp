/*
 * Raises game events on the bus, either from a value the caller built or from one shared value
 * that the typed `Trigger` refills, all but its `Data`.
 */
#include "board/events/game_event.h"

namespace shelfwise {

namespace {

const RunLocal<GameEvent> e;

}  // namespace

std::optional<std::string> GameEvent::PowerupId() const {
  // The pointer form of `any_cast` gives null for empty or other data instead of throwing.
  if (const auto* id = std::any_cast<std::string>(&Data)) return *id;
  if (const auto* literal = std::any_cast<const char*>(&Data)) return *literal;
  return std::nullopt;
}

void GameEvent::Trigger(const GameEvent& event) { EventBus::TriggerEvent(event); }

void GameEvent::Trigger(Type type, const Ref<MatchableItemBase>& item, const std::vector<Ref<Shelf>>& shelves) {
  e->EventType = type;
  e->MatchableItem = item;
  e->ChangedShelves.Assign(shelves);
  Trigger(*e);
}

void GameEvent::TriggerPowerupUseBegin(std::string powerupId) {
  e->Data = std::move(powerupId);
  Trigger(Type::PowerupUseBegin);
}

void GameEvent::TriggerRevive(std::optional<std::string> powerupId) {
  // A fresh value, so that a revive without a powerup doesn't carry an id left in the shared one.
  GameEvent revive{.EventType = Type::Revive};
  if (powerupId) revive.Data = std::move(*powerupId);
  Trigger(revive);
}

bool GameEvent::MoveChangedGameState(Type type) {
  return type == Type::MatchableDropped || type == Type::MatchableDropped_Scored;
}

}  // namespace shelfwise
