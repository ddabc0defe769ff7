#include "ads/formats/core/real_time_waits.h"

#include "ads/foreground_wait.h"
#include "engine/clock.h"

namespace shelfwise {

Task<bool> PollUntil(const Owner& /*owner*/, Polling polling, std::function<bool()> condition) {
  // By the clock and not by counting steps: a step shorter than a frame would stretch the budget.
  const double deadline = Clock::RealTime() + polling.budget;
  while (!condition()) {
    if (Clock::RealTime() >= deadline) co_return false;
    co_await RealSeconds(polling.step);
  }
  co_return true;
}

Task<> RunAfter(double seconds, Callback<> action) {
  co_await ForegroundSeconds(seconds);
  action();
}

}  // namespace shelfwise
