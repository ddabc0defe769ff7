/// A stopwatch of real time.
#pragma once

#include <cstdint>
#include <optional>

namespace shelfwise {

class EventTimeData {
 public:
  /// Runs on from the time already counted.
  void Start();
  void Stop();
  /// Runs from zero.
  void Restart();
  /// Stops at zero.
  void Reset();
  /// In milliseconds.
  std::int64_t GetTime() const;

 private:
  double Seconds() const;

  double counted = 0;
  std::optional<double> runningSince;
};

}  // namespace shelfwise
