/// A value in a range, shown as a horizontal bar. One that no touch can reach is a progress bar.
#pragma once

#include "engine/interface/control.h"

namespace shelfwise {

class Slider : public Control {
 public:
  /// Each is optional, and is anchored to the value's share of its parent's width.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  float Value() const { return value; }
  void SetValue(float newValue) { Set(newValue, true); }
  /// Keeps the value inside the range.
  virtual void Set(float newValue, bool sendCallback);

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  virtual void SetMaxValue(float max) { SetRange(minValue, max); }
  /// From 0 to 1; 0 for an empty range.
  float NormalizedValue() const;

  void OnPointerDown(const Finger& finger) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const Finger& finger) override;

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
};

}  // namespace shelfwise
