/// The wait behind the time-outs of advertisements.
#pragma once

#include "engine/clock.h"
#include "engine/task.h"

namespace shelfwise {

/// Real seconds, less those in the background: no answer can be heard there, so the time must not run out either.
inline Task<> ForegroundSeconds(double seconds) {
  for (double waited = 0; waited < seconds; waited += Clock::RealDelta()) co_await NextFrame();
}

}  // namespace shelfwise
