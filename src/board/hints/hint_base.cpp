/*
 * Runs a countdown that starts with the game and begins again after a move that changes the board,
 * which also drops the cached hint and its animation.
 */
#include "board/hints/hint_base.h"

#include "board/controller/game_sort_manager.h"
#include "board/setup/stage_setup.h"
#include "engine/play_clock.h"
#include "widgets/settings/hint_toggle.h"

namespace shelfwise {

void HintBase::Setup(GameSortManager& manager) {
  stageSetup = manager.stageSetup;
  EventBus::AddListener<GameEvent>(this, &HintBase::OnGameEvent);
}

const std::vector<Ref<Shelf>>& HintBase::Shelves() const { return stageSetup->CreatedShelves(); }

void HintBase::SetNextHintTime() { timeShowHint = PlayClock::Time() + hintInterval; }

void HintBase::OnGameEvent(const GameEvent& event) {
  if (GameEvent::MoveChangedGameState(event.EventType)) {
    SetNextHintTime();
    ResetCachedHint();
    StopHintAnim();
  } else if (event.EventType == GameEvent::Type::Start) {
    SetNextHintTime();
    gameBegan = true;
  }
}

void HintBase::Update() {
  if (!gameBegan || PausedForTutorial || PlayClock::Time() < timeShowHint) return;
  if (HintToggle::HintEnabled()) Hint();
  // Runs even when hints are off or none was found, so with an interval of 10 a try at second 40
  // is followed by one at 50, not by one every frame.
  SetNextHintTime();
}

}  // namespace shelfwise
