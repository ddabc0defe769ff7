/// The wait behind the time-outs of advertisements.
#pragma once

#include "engine/clock.h"
#include "engine/task.h"

namespace shelfwise {

/// Real seconds, less those in the background: no answer can be heard there, so the time must not run out either.
/// Like every timed wait, it lasts at least until the next frame, also for a time of 0 or less.
inline Task<> ForegroundSeconds(double seconds) {
  double waited = 0;
  do {
    co_await NextFrame();
    waited += Clock::RealDelta();
  } while (waited < seconds);
}

/// The longest that a remote value may make a player wait for an advertisement behind its overlay.
inline constexpr double kLongestAdWait = 30;

}  // namespace shelfwise
