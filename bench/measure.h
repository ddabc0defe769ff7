/// The instruments: clocks, memory, and the percentiles of repeated readings.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <vector>

namespace shelfwise {

/// How far the clock moves during the work.
double Milliseconds(clockid_t clock, const std::function<void()>& work);
/// The calling thread's processor time, which other programs on the machine hardly disturb.
double CpuMilliseconds(const std::function<void()>& work);
/// For work that waits for other threads or for the disk.
double WallMilliseconds(const std::function<void()>& work);

double ResidentMegabytes(pid_t process);

class Samples {
 public:
  void Add(double value) { values.push_back(value); }

  double Percentile(double percent) const;
  double Median() const { return Percentile(50); }
  double Worst() const { return Percentile(100); }

 private:
  std::vector<double> values;
};

}  // namespace shelfwise
