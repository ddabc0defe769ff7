/*
 * Plays the configured vibration through VibrationWrapper, which applies the player's setting.
 */
#include "services/haptics/vibration_feedback.h"

namespace shelfwise {

void VibrationFeedback::Play() const {
  if (!active) return;
  // `Custom` is caught here because Vibrate(Type) would take the enumerator's own number as the
  // duration.
  if (_vibrateType == VibrationWrapper::Type::Custom) {
    VibrationWrapper::Vibrate(customVibrateDuration);
  } else {
    VibrationWrapper::Vibrate(_vibrateType);
  }
}

}  // namespace shelfwise
