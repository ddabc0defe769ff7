/// What happens in a stage, as announced on the event bus.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "board/events/shelf_set.h"
#include "engine/event_bus.h"

namespace shelfwise {

class MatchableItemBase;

/// Listen with `EventBus::AddListener<GameEvent>(this, &Hints::OnGameEvent)`.
struct GameEvent {
  enum class Type {
    Start,
    Win,
    OutOfPossibleMove,
    Lose,
    OutOfTime,
    OutOfMove,
    MatchablePickedUp,
    MatchableDropped,
    MatchableDropped_Scored,
    CancelMove,
    PowerupUseBegin,
    ItemTypeSwapped,
    Revive,
    FinishGameStartAnim,
    Pause,
    UnPause,
    ScoreChanged,
    CloseDailyReward,
  };

  Type EventType = Type::Start;
  Ref<MatchableItemBase> MatchableItem;
  ShelfSet ChangedShelves;
  /// A powerup's id as a `std::string`, for `PowerupUseBegin` and for a `Revive` that uses one.
  std::any Data;

  /// `Data` when it is text.
  std::optional<std::string> PowerupId() const;

  /// Raises the value as it is.
  static void Trigger(const GameEvent& event);
  /// Raises the run's shared value, whose `Data` is that of the last powerup used.
  static void Trigger(Type type, const Ref<MatchableItemBase>& item = {}, const std::vector<Ref<Shelf>>& shelves = {});
  static void TriggerPowerupUseBegin(std::string powerupId);
  /// With no powerup the attempt gets more time or moves.
  static void TriggerRevive(std::optional<std::string> powerupId = std::nullopt);

  /// Whether the type counts as a move.
  static bool MoveChangedGameState(Type type);
};

}  // namespace shelfwise
