/// How a note sounds: the timbre and envelope that the tracks of a sound recipe share.
#pragma once

#include <string_view>
#include <vector>

#include "engine/json.h"

namespace shelfwise {

/// Times are in seconds. A `decay` is the time in which a level falls to about a third; 0 holds the level.
struct Instrument {
  /// One sine wave, at `ratio` times the note's frequency.
  struct Partial {
    float ratio = 1;
    float level = 1;
    float decay = 0;
  };

  /// Noise filtered around `ratio` times the note's frequency; more `resonance` narrows the band.
  struct Noise {
    float ratio = 1;
    float level = 0;
    float decay = 0;
    float resonance = 1;
  };

  std::vector<Partial> partials;
  Noise noise;
  float attack = 0.004F;
  /// The fade after the note's written duration.
  float release = 0.05F;
  /// The note starts this many semitones off its pitch and settles in about `bendTime`.
  float bend = 0;
  float bendTime = 0.02F;
  /// In semitones, `vibratoRate` times a second.
  float vibrato = 0;
  float vibratoRate = 5;

  static Instrument FromJson(const Json& json, std::string_view name);
};

}  // namespace shelfwise
