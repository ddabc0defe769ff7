/*
 * Renders the notes of a recipe into a stereo mix, adds reverb, folds whatever rings past the
 * recipe's length back onto its start and scales the result to 16-bit samples. Folding follows the
 * reverb so that the echoes beyond the cut are folded too. Loudness is measured last, because
 * folding adds samples together and can raise the peak.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/audio/note_renderer.h"
#include "engine/audio/reverb.h"
#include "engine/math.h"

namespace shelfwise {
namespace {

using Mix = std::array<std::vector<float>, kSoundChannels>;

void AddTrack(Mix& mix, const SoundRecipe::Track& track, float sampleRate) {
  // Pan from -1 to 1 becomes an angle from 0 to a quarter turn, so left² + right² stays level².
  // Centre gives each side about 0.707 of the level.
  const float angle = (track.pan + 1) * kPi / 4;
  const float left = track.level * std::cos(angle);
  const float right = track.level * std::sin(angle);
  for (const Note& note : track.notes) {
    const std::vector<float> samples = RenderNote(track.instrument, note, sampleRate);
    const auto start = static_cast<size_t>(note.start * sampleRate);
    // A note that starts past the end of the mix gets `end` below `start`, and the loop does not
    // run.
    const size_t end = std::min(start + samples.size(), mix[0].size());
    for (size_t i = start; i < end; ++i) {
      mix[0][i] += samples[i - start] * left;
      mix[1][i] += samples[i - start] * right;
    }
  }
}

/// Cuts to `length` and adds the rest to the start, so that the end runs into the start without a seam.
void WrapAround(std::vector<float>& samples, size_t length) {
  // With a length of 4, sample 9 lands on 1. The length must not be 0, which `framesIn` ensures.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

std::vector<int16_t> Interleave(const Mix& mix, float peak) {
  float loudest = 0;
  for (const std::vector<float>& channel : mix) {
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  // One scale for both channels keeps the pan; silence takes 0 instead of dividing by zero.
  const float scale = loudest > 0 ? peak * std::numeric_limits<int16_t>::max() / loudest : 0;

  std::vector<int16_t> samples(mix[0].size() * kSoundChannels);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(mix[i % kSoundChannels][i / kSoundChannels] * scale);
  }
  return samples;
}

}  // namespace

std::vector<int16_t> Synthesize(const SoundRecipe& recipe, float sampleRate) {
  const auto framesIn = [&](float seconds) { return std::max<size_t>(1, static_cast<size_t>(seconds * sampleRate)); };
  Mix mix;
  for (std::vector<float>& channel : mix) channel.resize(framesIn(recipe.RingTime()));
  for (const SoundRecipe::Track& track : recipe.tracks) AddTrack(mix, track, sampleRate);

  for (int channel = 0; channel < kSoundChannels; ++channel) {
    if (recipe.reverb > 0) AddReverb(mix[channel], sampleRate, recipe.reverb, channel);
    WrapAround(mix[channel], framesIn(recipe.Length()));
  }
  return Interleave(mix, recipe.peak);
}

}  // namespace shelfwise
