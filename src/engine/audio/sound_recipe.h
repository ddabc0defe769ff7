/// What a sound is made of: notes on instruments, in a room.
#pragma once

#include <vector>

#include "engine/audio/instrument.h"
#include "engine/audio/score.h"

namespace shelfwise {

struct SoundRecipe {
  struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    /// Relative to the other tracks.
    float level = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
  };

  std::vector<Track> tracks;
  /// The mix is scaled so that its loudest sample has this value, at most 1.
  float peak = 0.3F;
  /// How much of the room is heard, from 0 to 1.
  float reverb = 0;
  /// The seconds after which a looping sound repeats, or 0. What still rings by then is mixed into the start.
  float loop = 0;

  static SoundRecipe FromJson(const Json& json, std::string_view name);

  /// The seconds until the last note and its echo have died away.
  float RingTime() const;
  /// The seconds that the finished sound lasts.
  float Length() const { return loop > 0 ? loop : RingTime(); }
};

}  // namespace shelfwise
