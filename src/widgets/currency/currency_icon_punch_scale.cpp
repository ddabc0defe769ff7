/*
 * Plays a short timed punch: `AnimScale` rewinds the timer, and `Update` turns the elapsed share
 * into a scale and a flash until the duration is over.
 */
#include "widgets/currency/currency_icon_punch_scale.h"

#include "engine/clock.h"
#include "engine/interface/image.h"

namespace shelfwise {

void CurrencyIconPunchScale::AnimScale() {
  _animating = true;
  _animTimer = 0;
}

void CurrencyIconPunchScale::Update() {
  if (!_animating) return;
  _animTimer += Clock::Delta();
  _animating = _animTimer < _animDuration;
  // A frame can step past the end, so the resting scale and a clear flash are set outright.
  if (!_animating) return Apply(_startScale, 0);
  // With the defaults the curve peaks at 0.3 * 0.15 = 0.045 seconds, with the scale at 1.1 and the
  // flash opaque.
  const float strength = _animCurve.Evaluate(_animTimer / _animDuration);
  Apply(_startScale * glm::mix(_scaleMin, _scaleMax, strength), strength);
}

void CurrencyIconPunchScale::Apply(float scale, float flash) {
  Object().SetLocalScale(Vec3(scale));
  if (_iconFlashOverlay) _iconFlashOverlay->SetAlpha(flash);
}

}  // namespace shelfwise
