/*
 * Turns a group's decibels into an amplitude factor: 0 dB gives 1, and -20 dB gives 0.1.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace shelfwise {

float AudioMixer::Level(std::string_view group) const {
  const auto found = levels.find(group);
  return found == levels.end() ? 0 : found->second;
}

float AudioMixer::Gain(std::string_view group) const { return std::pow(10.0F, Level(group) / 20); }

}  // namespace shelfwise
