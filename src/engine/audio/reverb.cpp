#include "engine/audio/reverb.h"

#include <array>
#include <cmath>
#include <vector>

namespace shelfwise {
namespace {

// Delays in seconds, with no simple ratio between them, so that their echoes do not pile up on one pitch.
constexpr std::array kEchoDelays{0.0253F, 0.0289F, 0.0307F, 0.0343F, 0.0379F, 0.0419F};
constexpr std::array kDiffuserDelays{0.0126F, 0.0077F, 0.0051F};
constexpr float kChannelSpread = 0.00053F;
constexpr float kDamping = 0.35F;
constexpr float kDiffusion = 0.5F;
constexpr float kMinus60Decibels = 0.001F;
/// Keeps a dying echo out of the denormal range, where arithmetic is very slow.
constexpr float kNoiseFloor = 1e-18F;

std::vector<float> DelayLine(float seconds, float sampleRate) {
  return std::vector<float>(static_cast<size_t>(seconds * sampleRate) + 1);
}

/// Adds to `wet` an echo of `dry` that repeats every `delay` seconds, duller each time.
void AddEcho(std::span<const float> dry, std::span<float> wet, float delay, float sampleRate) {
  std::vector<float> line = DelayLine(delay, sampleRate);
  const float feedback = std::pow(kMinus60Decibels, delay / kReverbTime);
  float damped = 0;
  size_t cursor = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    wet[i] += line[cursor];
    damped = line[cursor] * (1 - kDamping) + damped * kDamping;
    line[cursor] = dry[i] + damped * feedback + kNoiseFloor;
    if (++cursor == line.size()) cursor = 0;
  }
}

/// An all-pass filter: smears the single echoes without colouring them.
void Diffuse(std::span<float> samples, float delay, float sampleRate) {
  std::vector<float> line = DelayLine(delay, sampleRate);
  size_t cursor = 0;
  for (float& sample : samples) {
    const float fed = sample + line[cursor] * kDiffusion;
    sample = line[cursor] - fed * kDiffusion;
    line[cursor] = fed;
    if (++cursor == line.size()) cursor = 0;
  }
}

}  // namespace

void AddReverb(std::span<float> samples, float sampleRate, float amount, int channel) {
  const float spread = kChannelSpread * static_cast<float>(channel);
  std::vector<float> wet(samples.size());
  for (const float delay : kEchoDelays) AddEcho(samples, wet, delay + spread, sampleRate);
  for (const float delay : kDiffuserDelays) Diffuse(wet, delay + spread, sampleRate);

  const float level = amount / kEchoDelays.size();
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * level;
}

}  // namespace shelfwise
