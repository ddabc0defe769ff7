/// The device's vibration motor.
#pragma once

namespace shelfwise {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  /// Wakes the motor's driver so that the first vibration is not late.
  virtual void Prepare() = 0;
  virtual void Vibrate() = 0;
  virtual void VibratePop() = 0;
  virtual void VibratePeek() = 0;
  virtual void VibrateFor(int milliseconds) = 0;
};

}  // namespace shelfwise
