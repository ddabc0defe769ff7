/// The vibrator and haptics of a machine without a motor: it only remembers what it was last asked to play.
#pragma once

#include <deque>
#include <string>

#include "platform/haptics.h"
#include "platform/vibrator.h"

namespace shelfwise {

class LocalHaptics : public Vibrator, public Haptics {
 public:
  void Prepare() override {}
  void Vibrate() override { Remember("default"); }
  void VibratePop() override { Remember("pop"); }
  void VibratePeek() override { Remember("peek"); }
  void VibrateFor(int milliseconds) override { Remember(std::to_string(milliseconds) + " ms"); }
  void PlayPreset(HapticPreset preset) override;
  void Play(const HapticClip& clip) override { Remember(clip.name); }

  /// Oldest first: "default", "pop", "peek", "35 ms", or the name of a preset or clip.
  const std::deque<std::string>& Recent() const { return recent; }

 private:
  void Remember(std::string vibration);

  std::deque<std::string> recent;
};

}  // namespace shelfwise
