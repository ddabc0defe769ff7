/*
 * Builds a note by adding layers into one buffer and then shaping its ends. The pitch is first
 * worked out as a curve with one frequency for each block, which the partials and the noise both
 * follow, so slides, bends and vibrato move them together. Each layer decays on its own, and the
 * attack and release fades are applied last, to the sum.
 */
#include "engine/audio/note_renderer.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

#include "engine/math.h"

namespace shelfwise {
namespace {

/// The pitch is worked out once for this many samples.
constexpr size_t kBlock = 32;
// This is 80 dB below full level. Layers stop being computed once they fall under it.
constexpr float kInaudible = 1e-4F;
/// In cycles a sample; anything higher would fold back as a wrong pitch.
constexpr float kHighestFrequency = 0.45F;

// A slide from 60 to 72 over 1 second stands at 66 after half a second. The cap at 1 holds the end
// pitch during the release, which lies beyond the duration.
float PitchAt(const Instrument& instrument, const Note& note, float time) {
  const float slide = std::lerp(note.pitch, note.endPitch, std::min(time / note.duration, 1.0F));
  const float bend = instrument.bend * std::exp(-time / instrument.bendTime);
  const float vibrato = instrument.vibrato * std::sin(2 * kPi * instrument.vibratoRate * time);
  return slide + bend + vibrato;
}

/// The note's frequency in each block, in cycles a sample.
std::vector<float> FrequencyCurve(const Instrument& instrument, const Note& note, size_t samples, float sampleRate) {
  std::vector<float> curve;
  for (size_t i = 0; i < samples; i += kBlock) {
    curve.push_back(FrequencyOf(PitchAt(instrument, note, static_cast<float>(i) / sampleRate)) / sampleRate);
  }
  return curve;
}

// The last block is shorter when the sample count is no multiple of kBlock.
std::span<float> Block(std::span<float> samples, size_t index) {
  const std::span<float> rest = samples.subspan(index * kBlock);
  return rest.first(std::min(kBlock, rest.size()));
}

// Multiplying by this once a sample leaves 1/e of the level after `decay` seconds.
float FalloffPerSample(float decay, float sampleRate) { return decay > 0 ? std::exp(-1 / (decay * sampleRate)) : 1; }

/// The sine is the height of a point that turns, and shrinks, a little with each sample.
void AddPartial(std::span<float> samples, std::span<const float> curve, Instrument::Partial partial, float sampleRate) {
  const float falloff = FalloffPerSample(partial.decay, sampleRate);
  float x = partial.level;
  float y = 0;
  // The sum of both coordinates is tested because y alone passes through zero in every cycle,
  // which would end a loud partial early.
  for (size_t block = 0; block < curve.size() && std::abs(x) + std::abs(y) > kInaudible; ++block) {
    const float frequency = curve[block] * partial.ratio;
    // Only this block is skipped, since a slide or bend may bring the partial back under the
    // limit.
    if (frequency > kHighestFrequency) continue;
    const float cosine = falloff * std::cos(2 * kPi * frequency);
    const float sine = falloff * std::sin(2 * kPi * frequency);
    for (float& sample : Block(samples, block)) {
      sample += y;
      const float turnedX = x * cosine - y * sine;
      y = x * sine + y * cosine;
      x = turnedX;
    }
  }
}

/// White noise through a state-variable band-pass filter that follows the note.
void AddNoise(std::span<float> samples, std::span<const float> curve, Instrument::Noise noise, float sampleRate,
              unsigned seed) {
  // The generator is seeded by the caller, so the same note renders to the same noise every time.
  std::minstd_rand generator(seed);
  const float falloff = FalloffPerSample(noise.decay, sampleRate);
  const float damping = 1 / noise.resonance;
  float level = noise.level;
  float bandState = 0;
  float lowState = 0;
  for (size_t block = 0; block < curve.size() && level > kInaudible; ++block) {
    // The tangent grows without bound towards half a cycle a sample, so the cap also keeps the
    // filter's gain finite.
    const float gain = std::tan(kPi * std::min(curve[block] * noise.ratio, kHighestFrequency));
    for (float& sample : Block(samples, block)) {
      // Scales the generator's integers to between -1 and 1.
      const float white = 2 * static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max()) - 1;
      const float band = (bandState + gain * (white - lowState)) / (1 + gain * (gain + damping));
      bandState = 2 * band - bandState;
      lowState += 2 * gain * band;
      sample += band * level;
      level *= falloff;
    }
  }
}

/// Eases the first `count` samples from `first` onwards up from silence.
template <class Iterator>
void FadeIn(Iterator first, size_t count) {
  for (size_t i = 0; i < count; ++i, ++first) {
    // Progress starts at 0, so the outermost sample is silent. The curve is flat at both ends and
    // passes 0.5 halfway, which avoids a click.
    const float progress = static_cast<float>(i) / static_cast<float>(count);
    *first *= progress * progress * (3 - 2 * progress);
  }
}

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, const Note& note, float sampleRate) {
  const auto samplesIn = [&](float seconds) { return static_cast<size_t>(seconds * sampleRate); };
  std::vector<float> samples(samplesIn(note.duration + instrument.release));
  const std::vector<float> curve = FrequencyCurve(instrument, note, samples.size(), sampleRate);

  for (const Instrument::Partial& partial : instrument.partials) AddPartial(samples, curve, partial, sampleRate);
  AddNoise(samples, curve, instrument.noise, sampleRate, static_cast<unsigned>(samplesIn(note.start)));

  // An attack may be longer than the whole note and has to be cut to the buffer. The release needs
  // no such cut, as the buffer was sized to include it.
  FadeIn(samples.begin(), std::min(samplesIn(instrument.attack), samples.size()));
  // Running backwards from the end turns the same fade into a fade-out.
  FadeIn(samples.rbegin(), samplesIn(instrument.release));
  return samples;
}

}  // namespace shelfwise
