// Reads sound recipes and instruments from their JSON form, which docs/sound.md describes.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/sound_recipe.h"
#include "engine/resources.h"

namespace shelfwise {
namespace {

/// The values a number may take. They keep a slip in a recipe from exhausting memory or dividing by zero.
struct Range {
  float min;
  float max;
};

constexpr float kLongestSound = 300;
constexpr Range kFraction{0, 1};
constexpr Range kPan{-1, 1};
constexpr Range kLevel{0, 10};
// The lower bound stays above zero because this range also covers the resonance, by which the
// noise filter divides.
constexpr Range kRatio{0.01F, 100};
constexpr Range kSemitones{-48, 48};
constexpr Range kSeconds{0, kLongestSound};
// For times that end up as divisors: `bendTime` directly, and `step` through the duration of the
// notes.
constexpr Range kSomeSeconds{0.001F, kLongestSound};

// Both ends of the range are allowed. A value that is not a number makes the JSON library throw
// before the comparison.
float Checked(const Json& number, const char* name, Range range) {
  const auto value = number.get<float>();
  if (value < range.min || value > range.max) {
    throw std::out_of_range(fmt::format("{} is {}, outside {} to {}", name, value, range.min, range.max));
  }
  return value;
}

/// An absent member leaves `value` as it is.
void Read(const Json& object, const char* name, Range range, float& value) {
  if (object.contains(name)) value = Checked(object.at(name), name, range);
}

Instrument::Noise ReadNoise(const Json& json) {
  Instrument::Noise noise;
  Read(json, "ratio", kRatio, noise.ratio);
  Read(json, "level", kLevel, noise.level);
  Read(json, "decay", kSeconds, noise.decay);
  Read(json, "resonance", kRatio, noise.resonance);
  return noise;
}

// Throws on a missing instrument, so that a misspelt name fails the recipe instead of leaving a
// silent track. The track gets its own copy.
Instrument LoadInstrument(const std::string& name) {
  const auto* instrument = Resources::Load<Instrument>("Sounds/Instruments/" + name);
  if (!instrument) throw std::invalid_argument(fmt::format("there is no instrument \"{}\"", name));
  return *instrument;
}

/// A long score is written as a list of lines.
std::string ReadScore(const Json& notes) {
  if (notes.is_string()) return notes.get<std::string>();
  std::string score;
  // The added space keeps the last word of a line apart from the first of the next: "C4" and "E4"
  // would otherwise join into "C4E4", which is no note.
  for (const Json& line : notes) score += line.get<std::string>() + ' ';
  return score;
}

SoundRecipe::Track ReadTrack(const Json& json) {
  float start = 0;
  Read(json, "start", kSeconds, start);
  // There is no default for the step, the instrument or the notes: `at` throws when one is absent.
  // The start, level and pan may be left out.
  const float step = Checked(json.at("step"), "step", kSomeSeconds);

  SoundRecipe::Track track;
  track.instrument = LoadInstrument(json.at("instrument").get<std::string>());
  track.notes = ParseScore(ReadScore(json.at("notes")), start, step);
  Read(json, "level", kLevel, track.level);
  Read(json, "pan", kPan, track.pan);
  return track;
}

}  // namespace

Instrument Instrument::FromJson(const Json& json, std::string_view /*name*/) {
  Instrument instrument;
  // An instrument may have no partials and consist of noise alone.
  for (const Json& partial : json.value("partials", Json::array())) {
    // A partial is a list in the order ratio, level, decay, and all three are required. [2, 0.5,
    // 0.3] sounds an octave above the note at half level and falls to about a third of that in 0.3
    // seconds.
    instrument.partials.push_back({.ratio = Checked(partial.at(0), "ratio", kRatio),
                                   .level = Checked(partial.at(1), "level", kLevel),
                                   .decay = Checked(partial.at(2), "decay", kSeconds)});
  }
  if (json.contains("noise")) instrument.noise = ReadNoise(json.at("noise"));
  Read(json, "attack", kSeconds, instrument.attack);
  Read(json, "release", kSeconds, instrument.release);
  Read(json, "bend", kSemitones, instrument.bend);
  Read(json, "bendTime", kSomeSeconds, instrument.bendTime);
  Read(json, "vibrato", kSemitones, instrument.vibrato);
  Read(json, "vibratoRate", kRatio, instrument.vibratoRate);
  return instrument;
}

SoundRecipe SoundRecipe::FromJson(const Json& json, std::string_view /*name*/) {
  SoundRecipe recipe;
  for (const Json& track : json.at("tracks")) recipe.tracks.push_back(ReadTrack(track));
  Read(json, "peak", kFraction, recipe.peak);
  Read(json, "reverb", kFraction, recipe.reverb);
  Read(json, "loop", kSeconds, recipe.loop);
  // The ranges above bound each number but not their sum: a start of 200 seconds and a note of 150
  // both pass, yet end at 350. The check follows the reading of `reverb`, because RingTime adds
  // the echo to the total.
  if (recipe.RingTime() > kLongestSound) {
    throw std::out_of_range(fmt::format("the sound lasts longer than {} s", kLongestSound));
  }
  return recipe;
}

}  // namespace shelfwise
