/// The wait behind the time-outs of advertisements.
#pragma once

#include <string_view>

#include "engine/clock.h"
#include "engine/log.h"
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

/// The remote wait `key`, cut to `kLongestAdWait`: a mistyped value must not keep game time stopped and the back key
/// held for hours.
template <class Seconds>
Seconds BoundedAdWait(std::string_view key, Seconds seconds) {
  const auto longest = static_cast<Seconds>(kLongestAdWait);
  if (seconds <= longest) return seconds;
  Log::Warning("The remote value \"{}\" of {} s is cut to {} s", key, seconds, longest);
  return longest;
}

}  // namespace shelfwise
