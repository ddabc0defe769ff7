/// Cleared goods and sets, as announced on the event bus.
#pragma once

#include <optional>

#include "engine/event_bus.h"
#include "engine/math.h"

namespace shelfwise {

class Shelf;

struct GameScoreEvent {
  /// One `AddScore` for each cleared item, then one `SetMatched` for the set.
  enum class EventType { AddScore, SetMatched, ComboEnd };

  EventType Type = EventType::AddScore;
  Ref<Shelf> ShelfScoring;
  int Score = 0;
  std::optional<Vec3> ScoringPos;

  /// Carries the position of the event before.
  static void Trigger(EventType type, const Ref<Shelf>& shelf = {});
  static void TriggerScore(const Ref<Shelf>& shelf, int score, Vec3 position);
  static void TriggerSetMatched(Vec3 position);
};

}  // namespace shelfwise
