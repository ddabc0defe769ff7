/// The notation in which sound recipes write their notes.
#pragma once

#include <string_view>
#include <vector>

namespace shelfwise {

/// Times are in seconds, pitches in semitones with middle C ("C4") at 60.
struct Note {
  float start = 0;
  float duration = 0;
  float pitch = 0;
  /// Differs from `pitch` when the note slides.
  float endPitch = 0;
};

/// Reads words separated by spaces, each lasting one `step` of seconds, the first at `start`:
///
///     C4 F#5 Bb3   notes             -       a rest
///     C4+E4+G4     a chord           C4>C6   a slide
///     C4:1.5       1.5 steps long    |       a bar line, for the reader only
///
/// Throws `std::invalid_argument` on any other word.
std::vector<Note> ParseScore(std::string_view score, float start, float step);

/// In hertz.
float FrequencyOf(float pitch);

}  // namespace shelfwise
