/*
 * Plays a short scale punch on a tapped object; the two components share Shrink and differ only in
 * the event they subscribe to in Start.
 */
#include "widgets/kit/shrink_when_click.h"

#include <utility>

#include "engine/interface/button.h"
#include "engine/interface/toggle.h"
#include "engine/tween.h"

namespace shelfwise {

void ShrinkWhenClick::Shrink() {
  constexpr int kVibrations = 10;
  // The exchange sets the flag and tests its old value, so quick taps cannot stack punches.
  if (std::exchange(_animating, true)) return;
  tween::PunchScale(Object(), Vec3(_pressedScale), _animDuration, kVibrations, /*elasticity=*/0)
      .SetRealTime()
      .OnComplete({this, [this] { _animating = false; }});
}

void ShrinkWhenClick::Start() {
  if (auto* button = Object().Get<Button>()) button->onClick.Subscribe(this, &ShrinkWhenClick::Shrink);
}

void ShrinkWhenToggle::Start() {
  if (auto* toggle = Object().Get<Toggle>()) toggle->onValueChanged.Subscribe(this, [this](bool) { Shrink(); });
}

}  // namespace shelfwise
