/*
 * Holds the times of a run and moves them on in `BeginFrame`. Real time takes the whole frame,
 * while game time takes a capped and scaled share, which also goes into a store that
 * `TakeFixedStep` draws from. The wall clock is worked out on request from real time or the
 * system's clock, plus whatever was skipped.
 */
#include "engine/clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/play_clock.h"
#include "engine/player.h"

namespace shelfwise {
namespace {

namespace chrono = std::chrono;

struct State {
  double gameTime = 0;
  double realTime = 0;
  double unsteppedTime = 0;
  float delta = 0;
  float realDelta = 0;
  float timeScale = 1;
  std::int64_t frame = 0;
  Ticks skipped{};
};
const RunLocal<State> state;

}  // namespace

LocalTime SystemLocalTime() {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // `tm_gmtoff` is the zone's offset from UTC in seconds, so adding it gives the local reading.
  return LocalTime(chrono::duration_cast<Ticks>(now.time_since_epoch()) + chrono::seconds(local.tm_gmtoff));
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char extra = 0;
  // The last `%c` catches trailing text: it makes the count 7, and only exactly 6 passes below.
  const int read = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &year, &month, &day, &hour,
                               &minute, &second, &extra);
  const chrono::year_month_day date{chrono::year(static_cast<int>(year)), chrono::month(month), chrono::day(day)};
  if (read != 6 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

double Clock::GameTime() { return state->gameTime; }
double Clock::RealTime() { return state->realTime; }
float Clock::Delta() { return state->delta; }
float Clock::RealDelta() { return state->realDelta; }
std::int64_t Clock::Frame() { return state->frame; }
float Clock::TimeScale() { return state->timeScale; }
// A negative scale would run game time backwards.
void Clock::SetTimeScale(float scale) { state->timeScale = std::max(scale, 0.0F); }

LocalTime Clock::Now() {
  const auto& start = Player::Current().Settings().wallClockStart;
  // With a set start, the answer stands still within a frame, because it follows `realTime`.
  const LocalTime now =
      start ? *start + chrono::round<Ticks>(chrono::duration<double>(state->realTime)) : SystemLocalTime();
  return now + state->skipped;
}

LocalTime Clock::Today() { return chrono::floor<chrono::days>(Now()); }
void Clock::SkipWallClock(Ticks by) { state->skipped += by; }

void Clock::BeginFrame(double realSeconds) {
  State& s = *state;
  // The cap comes before the scale: a hitch of 1 s at scale 2 gives 0.25 * 2 = 0.5 s of game time.
  const double gameSeconds = std::min<double>(realSeconds, kMaxDelta) * s.timeScale;
  ++s.frame;
  s.realTime += realSeconds;
  s.gameTime += gameSeconds;
  s.unsteppedTime += gameSeconds;
  s.realDelta = static_cast<float>(realSeconds);
  s.delta = static_cast<float>(gameSeconds);
  PlayClock::BeginFrame(gameSeconds);
}

// Game time and the store of fixed steps stay put, so no play is caught up afterwards.
void Clock::PassInBackground(double realSeconds) { state->realTime += realSeconds; }

// Call until it answers false. A store of 0.05 s gives two steps and leaves about 0.01 s for a
// later frame.
bool Clock::TakeFixedStep() {
  if (state->unsteppedTime < kFixedDelta) return false;
  state->unsteppedTime -= kFixedDelta;
  return true;
}

}  // namespace shelfwise
