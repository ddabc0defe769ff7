/*
 * Keeps a combo alive by a countdown: `AddCombo` raises the count and refills the time, and
 * `Update` drains it and ends the combo when none is left. Changes of the count go through
 * `SetComboCount`, which refreshes the display, lifts the attempt's record and signals listeners.
 * The record lives in the session data of `GameSortManager`; without a manager it reads as 0.
 */
#include "board/score/combo_counter.h"

#include <algorithm>

#include "board/board_debug_switches.h"
#include "board/controller/game_sort_manager.h"
#include "board/events/game_score_event.h"
#include "engine/interface/slider.h"
#include "engine/interface/text.h"
#include "engine/play_clock.h"

namespace shelfwise {

namespace {

constexpr float kShortestComboSeconds = 1;
constexpr float kEasyComboFactor = 3;

}  // namespace

void ComboCounter::Initialize() {
  SetComboCount(0);
  SetRetainDuration(0);
}

void ComboCounter::AddCombo() {
  SetComboCount(_comboCount + 1);
  // Comes after the new count, on which the time depends: with the defaults, the first step gives
  // 10 - 0.5 = 9.5 seconds.
  SetRetainDuration(GetComboRetainDuration());
}

void ComboCounter::SetComboCount(int count) {
  _comboCount = count;
  if (countText) countText->SetText(count > 0 ? "Combo " + fmt::format(fmt::runtime(_comboTextFormat), count) : "");
  if (durationMeter) durationMeter->SetMaxValue(GetComboRetainDuration());
  if (count > HighestCombo()) SetHighestCombo(count);
  onCountChanged.Raise(count);
}

float ComboCounter::GetComboRetainDuration() const {
  const float decayed = defaultDuration - durationDecayComboRate * static_cast<float>(_comboCount);
  // The floor applies before the debug factor. With the defaults it is reached at 18 steps, 10 - 9
  // = 1, and `EasyCombo` makes that 3 seconds.
  return std::max(decayed, kShortestComboSeconds) * (boardDebugSwitches->EasyCombo ? kEasyComboFactor : 1);
}

void ComboCounter::SetRetainDuration(float seconds) {
  _retainDuration = seconds;
  if (durationMeter) durationMeter->SetValue(seconds);
}

int ComboCounter::HighestCombo() const {
  const GameSortManager* manager = GameSortManager::Instance();
  return manager ? manager->SessionData()->HighestCombo : 0;
}

void ComboCounter::SetHighestCombo(int count) {
  if (const GameSortManager* manager = GameSortManager::Instance()) manager->SessionData()->HighestCombo = count;
}

void ComboCounter::Update() {
  if (_comboCount <= 0) return;
  // The frame that uses up the time only stores the result, so the combo ends one update later.
  if (_retainDuration > 0) return SetRetainDuration(_retainDuration - PlayClock::Delta());
  SetComboCount(0);
  GameScoreEvent::Trigger(GameScoreEvent::EventType::ComboEnd);
}

}  // namespace shelfwise
