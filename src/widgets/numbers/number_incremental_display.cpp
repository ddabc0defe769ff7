/*
 * Blends from the value on display to the target, one step per `Update`. `_timer` is both clock
 * and state: negative means idle, otherwise it is the time counted so far.
 */
#include "widgets/numbers/number_incremental_display.h"

#include "engine/clock.h"
#include "engine/interface/text.h"
#include "widgets/numbers/amount_format.h"

namespace shelfwise {

void NumberIncrementalDisplay::SetValue(float value) {
  // A count that is interrupted goes on from where it stands instead of jumping.
  _startValue = _currentDisplayValue;
  _targetValue = value;
  _timer = 0;
}

void NumberIncrementalDisplay::JumpTo(float value) {
  _targetValue = value;
  _timer = kIdle;
  Show(value);
}

void NumberIncrementalDisplay::Update() {
  if (_timer < 0) return;
  // Ends on the exact target, and keeps a duration of 0 from reaching the division below.
  if (_timer >= updateDuration) return JumpTo(_targetValue);
  Show(glm::mix(_startValue, _targetValue, _timer / updateDuration));
  _timer += _useUnscaledTime ? Clock::RealDelta() : Clock::Delta();
}

void NumberIncrementalDisplay::Show(float value) {
  _currentDisplayValue = value;
  numberText->SetText(FormatAmount(DisplayFormat, value));
}

}  // namespace shelfwise
