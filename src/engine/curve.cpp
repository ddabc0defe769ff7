/*
 * Joins neighbouring keys with cubic pieces whose slopes at the keys come from the lines on either
 * side.
 */
#include "engine/curve.h"

namespace shelfwise {

float Curve::Slope(std::size_t key) const {
  const auto chord = [this](std::size_t from) {
    const float span = keys[from + 1].time - keys[from].time;
    return span > 0 ? (keys[from + 1].value - keys[from].value) / span : 0;
  };
  if (key == 0) return chord(0);
  if (key + 1 == keys.size()) return chord(key - 1);
  const float before = chord(key - 1);
  const float after = chord(key);
  // Chords of 1 and 3 give 1.5; a peak, valley or flat side gives 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;  // The harmonic mean cannot overshoot.
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Written as a negation so that NaN also ends here.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;

  // The search stops before the last key, and its strict end keeps `span` above 0 even with
  // duplicate times.
  std::size_t i = 0;
  while (keys[i + 1].time <= time) ++i;
  const float span = keys[i + 1].time - keys[i].time;
  const float t = (time - keys[i].time) / span;
  const float u = 1 - t;
  return keys[i].value + (keys[i + 1].value - keys[i].value) * t * t * (3 - 2 * t) +
         span * t * u * (Slope(i) * u - Slope(i + 1) * t);
}

}  // namespace shelfwise
