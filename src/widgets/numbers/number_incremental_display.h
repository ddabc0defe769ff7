/// A text that counts evenly up or down to a number.
#pragma once

#include <string>

#include "engine/component.h"

namespace shelfwise {

class Text;

class NumberIncrementalDisplay : public Component {
 public:
  Ref<Text> numberText;
  float updateDuration = 1;
  bool _useUnscaledTime = true;
  /// See `FormatAmount`.
  std::string DisplayFormat = "{0:0}";

  /// Counts from the value shown now.
  void SetValue(float value);
  /// Ends any count and shows the value now.
  void JumpTo(float value);
  float CurrentDisplayValue() const { return _currentDisplayValue; }
  float TargetValue() const { return _targetValue; }

 protected:
  void Update() override;

 private:
  static constexpr float kIdle = -1;

  void Show(float value);

  float _currentDisplayValue = 0;
  float _startValue = 0;
  float _targetValue = 0;
  float _timer = kIdle;
};

}  // namespace shelfwise
