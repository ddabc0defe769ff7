/*
 * Reads a clock before and after a piece of work, reads a process's memory from Linux's /proc, and
 * ranks collected readings.
 */
#include "bench/measure.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace shelfwise {

double Milliseconds(clockid_t clock, const std::function<void()>& work) {
  timespec start{};
  timespec end{};
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  // The nanoseconds may run backwards across a second: from 1.9 s to 2.1 s is 1000 - 800 = 200 ms.
  return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

double CpuMilliseconds(const std::function<void()>& work) { return Milliseconds(CLOCK_THREAD_CPUTIME_ID, work); }
double WallMilliseconds(const std::function<void()>& work) { return Milliseconds(CLOCK_MONOTONIC, work); }

double ResidentMegabytes(pid_t process) {
  double mappedPages = 0;
  double residentPages = 0;
  // The file counts in pages: the first field is the whole mapped size, the second the part in
  // memory.
  if (!(std::ifstream(fmt::format("/proc/{}/statm", process)) >> mappedPages >> residentPages)) {
    throw std::runtime_error("The process's memory cannot be read");
  }
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Samples::Percentile(double percent) const {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  // The nearest rank, with no interpolation: the median of ten readings is at 0.5 * 9 = 4.5,
  // rounded to index 5. It needs at least one reading.
  return sorted.at(std::lround(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

}  // namespace shelfwise
