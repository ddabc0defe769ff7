/*
 * Plays a show or hide as a tween over the subclass's value, or sets the final value and calls
 * back at once. A show runs between two fixed ends after `timeDelay`; a hide starts from wherever
 * the value is and has no delay.
 */
#include "toolkit/animation/simple_anim_tween.h"

namespace shelfwise {
namespace {

constexpr float kFallbackDuration = 0.1F;

}  // namespace

// 0 and -1 both give 0.1, while 0.385 is kept.
float SimpleAnimTween::NeverInstant(float seconds) { return seconds > 0 ? seconds : kFallbackDuration; }

void SimpleAnimTween::PlayShow(Callback<> onEnd, bool immediately) {
  if (immediately) {
    SetValue(ShownValue());
    return onEnd();
  }
  // Puts the object at its hidden value right away, so it does not stay visible through the delay.
  SetValue(HiddenValue());
  const auto set = [this](Vec3 value) { SetValue(value); };
  showTween = tween::Value(*this, HiddenValue(), ShownValue(), NeverInstant(timeDuration), set)
                  .SetEase(showEase)
                  .SetDelay(timeDelay)
                  .SetRealTime(ignoreTimeScale)
                  .OnComplete(std::move(onEnd));
}

void SimpleAnimTween::PlayHide(Callback<> onEnd, bool immediately) {
  // A `hideAnimDuration` of 0 gets here through the default `HideSeconds`; a subclass that uses
  // `NeverInstant` tweens for 0.1 seconds instead.
  if (immediately || HideSeconds() == 0) {
    SetValue(HiddenValue());
    return onEnd();
  }
  const auto get = [this] { return Value(); };
  const auto set = [this](Vec3 value) { SetValue(value); };
  hideTween = tween::To(*this, get, set, HiddenValue(), HideSeconds())
                  .SetEase(hideEase)
                  .SetRealTime(ignoreTimeScale)
                  .OnComplete(std::move(onEnd));
}

}  // namespace shelfwise
