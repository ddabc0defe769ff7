/*
 * Splits a score into words, each word into a chord and an optional length, and each chord into
 * notes that share a start and duration. TakeUntil does the cutting at every level, eating the
 * text from the front. ParsePitch and ParseSteps throw on anything malformed.
 */
#include "engine/audio/score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace shelfwise {
namespace {

constexpr int kSemitonesPerOctave = 12;
constexpr float kConcertPitch = 69;
constexpr float kConcertFrequency = 440;

/// Cuts `text` at the first `separator`: answers what stood before it and leaves what follows.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // Without a separator the head is the whole text, and skipping one more character would run past
  // its end.
  text.remove_prefix(std::min(text.size(), head.size() + 1));
  return head;
}

float ParsePitch(std::string_view name) {
  // A letter's index is its semitone within the octave, with dots for the black keys. "F#5" gives
  // (5 + 1) * 12 + 5 + 1 = 78.
  constexpr std::string_view kLetters = "C.D.EF.G.A.B";
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  const bool wellFormed = (name.size() == 2 || sharp || flat) && name[0] >= 'A' && name[0] <= 'G' &&
                          name.back() >= '0' && name.back() <= '9';
  if (!wellFormed) throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));

  const int octave = name.back() - '0';
  // A flat may reach below its octave: "Cb4" gives 59, the same as "B3".
  const int semitone = static_cast<int>(kLetters.find(name[0])) + (sharp ? 1 : 0) - (flat ? 1 : 0);
  return static_cast<float>((octave + 1) * kSemitonesPerOctave + semitone);
}

float ParseSteps(std::string_view text) {
  if (text.empty()) return 1;
  float steps = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, steps).ptr != end || !std::isfinite(steps) || steps <= 0) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number of steps", text));
  }
  return steps;
}

void AddChord(std::vector<Note>& notes, std::string_view chord, float start, float duration) {
  // The body runs at least once, so a word with no chord, such as ":2", reaches ParsePitch and
  // throws.
  do {
    std::string_view slide = TakeUntil(chord, '+');
    const float pitch = ParsePitch(TakeUntil(slide, '>'));
    notes.push_back({start, duration, pitch, slide.empty() ? pitch : ParsePitch(slide)});
  } while (!chord.empty());
}

}  // namespace

std::vector<Note> ParseScore(std::string_view score, float start, float step) {
  std::vector<Note> notes;
  float position = 0;
  while (!score.empty()) {
    std::string_view word = TakeUntil(score, ' ');
    // Repeated spaces give empty words, which take no time, just like bar lines.
    if (word.empty() || word == "|") continue;
    const std::string_view chord = TakeUntil(word, ':');
    const float steps = ParseSteps(word);
    if (chord != "-") AddChord(notes, chord, start + position * step, steps * step);
    // Rests advance the position too. It is counted in steps and may be fractional.
    position += steps;
  }
  return notes;
}

// Twelve semitones double the frequency: 69 gives 440 and 81 gives 880.
float FrequencyOf(float pitch) { return kConcertFrequency * std::exp2((pitch - kConcertPitch) / kSemitonesPerOctave); }

}  // namespace shelfwise
