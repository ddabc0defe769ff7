/// The gate in front of the vibrator and the haptics package: nothing plays while the player has vibration off.
#pragma once

#include "platform/haptics.h"

namespace shelfwise {

class VibrationWrapper {
 public:
  /// The preference that the settings screen writes: 1, or absent, is on.
  static constexpr auto VibrateSetting = "VibrateSetting";

  /// But for `Default`, `Pop` and `Peek`, the value is a length in milliseconds.
  enum class Type { Default = 0, Custom = -1, ShortPop = 35, Pop = 50, ShortPeek = 70, Peek = 100 };

  static bool EnabledVibration();

  static void Vibrate();
  static void VibratePop();
  static void VibratePeek();
  /// The fraction is dropped, and a length under 1 ms plays nothing.
  static void Vibrate(float milliseconds);
  static void Vibrate(Type type);
  static void PlayPreset(HapticPreset preset);
  static void Play(const HapticClip& clip);
};

}  // namespace shelfwise
