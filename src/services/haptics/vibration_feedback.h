/// A vibration as one step of an object's feedback.
#pragma once

#include "services/haptics/vibration_wrapper.h"

namespace shelfwise {

/// It takes no time in a list of feedbacks, and cannot be stopped.
struct VibrationFeedback {
  bool active = true;
  VibrationWrapper::Type _vibrateType = VibrationWrapper::Type::Default;
  /// In milliseconds, for the type `Custom`.
  float customVibrateDuration = 50;

  void Play() const;
};

}  // namespace shelfwise
