/*
 * Time is the seconds banked in `counted` plus the open run since `runningSince`, so a reading is
 * right whether the stopwatch runs or stands.
 */
#include "services/screen_time/event_time_data.h"

#include <cmath>

#include "engine/clock.h"

namespace shelfwise {

void EventTimeData::Start() {
  if (!runningSince) runningSince = Clock::RealTime();
}

void EventTimeData::Stop() {
  // Bank before the reset, because `Seconds` adds the open run only while `runningSince` is set.
  counted = Seconds();
  runningSince.reset();
}

void EventTimeData::Restart() {
  Reset();
  Start();
}

void EventTimeData::Reset() { *this = {}; }

std::int64_t EventTimeData::GetTime() const { return std::llround(Seconds() * 1000); }

double EventTimeData::Seconds() const { return runningSince ? counted + Clock::RealTime() - *runningSince : counted; }

}  // namespace shelfwise
