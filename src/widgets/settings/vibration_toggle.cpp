#include "widgets/settings/vibration_toggle.h"

#include "engine/service.h"
#include "platform/vibrator.h"
#include "services/haptics/vibration_wrapper.h"

namespace shelfwise {

VibrationToggle::VibrationToggle() : PreferenceToggle(VibrationWrapper::VibrateSetting) {}

void VibrationToggle::Start() { Service<Vibrator>().Prepare(); }

void VibrationToggle::SetVibrateValue(bool on) {
  if (saveOnChangeValue) Store(on);
  // Not through the gate, which stays shut when the change is not stored.
  if (on) Service<Haptics>().PlayPreset(HapticPreset::HeavyImpact);
}

}  // namespace shelfwise
