/// The three times of a run: game time (scaled), real time and the local wall clock. Play time, in `PlayClock`, follows
/// game time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace shelfwise {

/// A span of wall-clock time in steps of 100 ns, the precision of stored dates.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A date and time as the clock on the wall shows it, with no zone.
using LocalTime = std::chrono::local_time<Ticks>;

/// The machine's own wall clock. The game asks `Clock::Now` instead.
LocalTime SystemLocalTime();
/// Reads "2026-03-01T09:00:00".
std::optional<LocalTime> ParseLocalTime(std::string_view text);

class Clock {
 public:
  static constexpr float kFixedDelta = 0.02F;
  /// The most game time that one frame may take, so that a hitch does not skip play.
  static constexpr float kMaxDelta = 0.25F;

  /// Seconds since launch, as of the start of this frame.
  static double GameTime();
  static double RealTime();
  /// Seconds that this frame lasts.
  static float Delta();
  static float RealDelta();
  static std::int64_t Frame();

  /// How fast game time runs, from the next frame on; 0 stops it.
  static float TimeScale();
  static void SetTimeScale(float scale);

  static LocalTime Now();
  /// The last midnight.
  static LocalTime Today();
  /// Moves the wall clock, as a player who changes the date does.
  static void SkipWallClock(Ticks by);

 private:
  friend class Player;
  static void BeginFrame(double realSeconds);
  static void PassInBackground(double realSeconds);
  static bool TakeFixedStep();
};

}  // namespace shelfwise
