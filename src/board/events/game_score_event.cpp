/*
 * Raises score events and keeps a copy of the last one, so that an event raised without a position
 * can take over its position.
 */
#include "board/events/game_score_event.h"

namespace shelfwise {

namespace {

const RunLocal<GameScoreEvent> e;

void Raise(const GameScoreEvent& event) {
  *e = event;
  EventBus::TriggerEvent(event);
}

}  // namespace

// The old position is read before `Raise` overwrites the copy.
void GameScoreEvent::Trigger(EventType type, const Ref<Shelf>& shelf) { Raise({type, shelf, 0, e->ScoringPos}); }

void GameScoreEvent::TriggerScore(const Ref<Shelf>& shelf, int score, Vec3 position) {
  Raise({EventType::AddScore, shelf, score, position});
}

void GameScoreEvent::TriggerSetMatched(Vec3 position) { Raise({EventType::SetMatched, nullptr, 0, position}); }

}  // namespace shelfwise
