/*
 * Adds each frame's game time to a play time that stops while the game is covered.
 */
#include "engine/play_clock.h"

#include "engine/clock.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

struct State {
  double time = 0;
  float delta = 0;
  bool covered = false;
  Callback<bool()> cover;
};
const RunLocal<State> state;

}  // namespace

double PlayClock::Time() { return state->time; }
float PlayClock::Delta() { return state->delta; }
float PlayClock::FixedDelta() { return state->covered ? 0 : Clock::kFixedDelta; }
Callback<bool()>& PlayClock::Cover() { return state->cover; }

void PlayClock::BeginFrame(double gameSeconds) {
  State& s = *state;
  // Kept for the whole frame, so that its fixed steps agree with its delta: a covered frame of
  // 0.02 seconds adds 0.
  s.covered = s.cover();
  if (s.covered) gameSeconds = 0;
  s.time += gameSeconds;
  s.delta = static_cast<float>(gameSeconds);
}

}  // namespace shelfwise
