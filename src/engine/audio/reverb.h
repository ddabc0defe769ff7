/// The small, soft room in which the sounds are played.
#pragma once

#include <span>

namespace shelfwise {

/// The seconds in which an echo falls by 60 dB.
inline constexpr float kReverbTime = 0.9F;

/// Adds `amount` of the room to one channel. Each `channel` number gets a slightly different room, which gives width.
void AddReverb(std::span<float> samples, float sampleRate, float amount, int channel);

}  // namespace shelfwise
