/*
 * Adds up frame time after the `Start` event and turns it into half-second steps of play time. A
 * step tests the deadline first and redraws the text afterwards. A deadline of zero or less means
 * no limit, so the clock then runs without raising anything.
 */
#include "board/score/game_clock.h"

#include "board/controller/game_sort_manager.h"
#include "content/game_const.h"
#include "content/stage/stage_objective.h"
#include "engine/interface/text.h"
#include "engine/play_clock.h"

namespace shelfwise {

namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void GameClock::Awake() { EventBus::AddListener<GameEvent>(this, &GameClock::OnGameEvent); }

void GameClock::OnGameEvent(const GameEvent& event) {
  if (event.EventType == GameEvent::Type::Start) gameBegan = true;
}

void GameClock::SetupObjective(const StageObjective& objective) {
  if (objectiveDisplayGroup) objectiveDisplayGroup->SetActive(true);
  SetMustWinBeforeTime(objective.floatValue);
}

void GameClock::AddBonusTimeLimit(float seconds) {
  if (HasTimeLimit()) SetMustWinBeforeTime(_mustWinBeforeTime + seconds);
}

// Counts from the present play time, not from the old deadline. Clearing the flag lets the event
// be raised a second time.
void GameClock::OnRevive() {
  SetMustWinBeforeTime(_timerStageSec + GameConst::TIME_ADD_ON_REVIVE_SEC);
  _outOfTime = false;
}

void GameClock::SetMustWinBeforeTime(float seconds) {
  _mustWinBeforeTime = seconds;
  RefreshText();
}

void GameClock::Update() {
  if (!gameBegan || PausedForTutorial) return;
  _updateTimer += PlayClock::Delta();
  if (_updateTimer < _checkInterval) return;
  // Takes one step a frame at most and carries the rest over: after a frame of 1.2 s, 0.7 s
  // remains, and the next frame takes another step.
  _timerStageSec += _checkInterval;
  _updateTimer -= _checkInterval;
  CheckDeadline();
  RefreshText();
}

void GameClock::CheckDeadline() {
  const GameSortManager* manager = GameSortManager::Instance();
  if (!HasTimeLimit() || _outOfTime || TimeLeft() > 0 || (manager && manager->GameHasEnded())) return;
  _outOfTime = true;
  GameEvent::Trigger(GameEvent::Type::OutOfTime);
}

void GameClock::RefreshText() {
  // A negative rest leaves the last text standing. It also covers the untimed stage, whose
  // deadline is -1.
  if (!clockText || TimeLeft() < 0) return;
  // Drops the half second: 95.5 s left reads 01:35.
  const int seconds = static_cast<int>(TimeLeft());
  fmt::memory_buffer text;
  fmt::format_to(fmt::appender(text), "{0:02}<size=30%> </size>:<size=30%> </size>{1:02}", seconds / kSecondsPerMinute,
                 seconds % kSecondsPerMinute);
  clockText->SetText({text.data(), text.size()});
}

}  // namespace shelfwise
