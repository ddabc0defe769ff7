/*
 * Passes vibrations and haptic clips to the host's services. The calls that reach a service go
 * through IfAllowed, so the player's setting is read afresh each time and a missing service means
 * silence.
 */
#include "services/haptics/vibration_wrapper.h"

#include "engine/preferences.h"
#include "engine/service.h"
#include "platform/vibrator.h"

namespace shelfwise {
namespace {

/// Null while the player has vibration off, and on a host that has nothing to shake.
template <class Output>
Output* IfAllowed() {
  return VibrationWrapper::EnabledVibration() ? FindService<Output>() : nullptr;
}

}  // namespace

// A setting that was never stored counts as on; a stored value other than 1 counts as off.
bool VibrationWrapper::EnabledVibration() { return Preferences::GetInt(VibrateSetting, 1) == 1; }

void VibrationWrapper::Vibrate() {
  if (auto* vibrator = IfAllowed<Vibrator>()) vibrator->Vibrate();
}

void VibrationWrapper::VibratePop() {
  if (auto* vibrator = IfAllowed<Vibrator>()) vibrator->VibratePop();
}

void VibrationWrapper::VibratePeek() {
  if (auto* vibrator = IfAllowed<Vibrator>()) vibrator->VibratePeek();
}

void VibrationWrapper::Vibrate(float milliseconds) {
  auto* vibrator = IfAllowed<Vibrator>();
  // The fraction is cut off, so 50.9 plays 50. Below 1 the cast would give zero or less, so
  // nothing is played.
  if (vibrator && milliseconds >= 1) vibrator->VibrateFor(static_cast<int>(milliseconds));
}

void VibrationWrapper::Vibrate(Type type) {
  switch (type) {
    case Type::Peek:
      return VibratePeek();
    case Type::Pop:
      return VibratePop();
    case Type::Default:
      return Vibrate();
    default:
      // For the remaining types the enumerator's number is the duration in milliseconds. The cast
      // to float picks the overload above.
      return Vibrate(static_cast<float>(type));
  }
}

void VibrationWrapper::PlayPreset(HapticPreset preset) {
  if (auto* haptics = IfAllowed<Haptics>()) haptics->PlayPreset(preset);
}

void VibrationWrapper::Play(const HapticClip& clip) {
  if (auto* haptics = IfAllowed<Haptics>()) haptics->Play(clip);
}

}  // namespace shelfwise
