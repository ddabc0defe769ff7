/*
 * Finds when the last track falls silent. Every note is checked, because an early long one may
 * outlast those after it.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>

#include "engine/audio/reverb.h"

namespace shelfwise {

float SoundRecipe::RingTime() const {
  float end = 0;
  for (const Track& track : tracks) {
    for (const Note& note : track.notes) {
      end = std::max(end, note.start + note.duration + track.instrument.release);
    }
  }
  return reverb > 0 ? end + kReverbTime : end;
}

}  // namespace shelfwise
