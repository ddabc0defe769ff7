/*
 * Sets the engine's time scale to 0 on `Pause` and back to 1 on `UnPause`.
 */
#include "board/score/time_scale_utils.h"

#include "board/controller/game_sort_manager.h"
#include "engine/clock.h"

namespace shelfwise {

TimeScaleUtils::TimeScaleUtils(GameSortManager& manager) : _manager(manager) {
  EventBus::AddListener<GameEvent>(this, &TimeScaleUtils::OnGameEvent);
}

void TimeScaleUtils::OnGameEvent(const GameEvent& event) const {
  if (event.EventType == GameEvent::Type::UnPause) Clock::SetTimeScale(_timeScale);
  // Once the game has ended, a pause leaves time running. `UnPause` has no such test, so time can
  // start again in any state.
  if (event.EventType == GameEvent::Type::Pause && _manager && !_manager->GameHasEnded()) Clock::SetTimeScale(0);
}

}  // namespace shelfwise
