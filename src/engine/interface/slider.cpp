/*
 * Keeps a number within its range and mirrors it in the anchors of the fill and the handle.
 * Touches and range changes both end in Set, which moves the bar before it tells listeners.
 */
#include "engine/interface/slider.h"

#include <utility>

namespace shelfwise {

void Slider::Set(float newValue, bool sendCallback) {
  // Clamping would let NaN through, because every comparison with it is false.
  if (std::isnan(newValue)) newValue = minValue;
  newValue = glm::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  const bool changed = std::exchange(value, newValue) != newValue;
  ShowValue();
  if (changed && sendCallback) onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  SetValue(value);
}

float Slider::NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::OnPointerDown(const Finger& finger) {
  Control::OnPointerDown(finger);
  OnDrag(finger);
}

void Slider::OnDrag(const Finger& finger) {
  const RectTransform* handleTrack = handleRect ? handleRect->Object().Parent()->Get<RectTransform>() : nullptr;
  const RectTransform& track = handleTrack ? *handleTrack : Transform();
  const Rect& bounds = track.LocalRect();
  // On a track from -100 to 100, a touch at 50 gives 150 / 200 = 0.75, which is 7.5 in a range
  // from 0 to 10.
  const float share = glm::clamp((track.ScreenToLocal(finger.position).x - bounds.min.x) / bounds.Width(), 0.0F, 1.0F);
  SetValue(glm::mix(minValue, maxValue, share));
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (fillRect) fillRect->SetAnchors({0, fillRect->AnchorMin().y}, {share, fillRect->AnchorMax().y});
  if (handleRect) handleRect->SetAnchors({share, handleRect->AnchorMin().y}, {share, handleRect->AnchorMax().y});
}

}  // namespace shelfwise
