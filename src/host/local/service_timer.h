/// Runs the local services' answers after their delay.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/ref.h"

namespace shelfwise {

/// Threaded, it works on a thread of its own by the system's clock, as real services do. Stepped, it works at the start
/// of a frame by the run's real time, so that a run can be repeated.
///
/// It stops when the run quits, before any service is destroyed, and drops what is not yet due: work may therefore
/// capture the service that it belongs to.
class ServiceTimer : public Owner {
 public:
  explicit ServiceTimer(bool threaded);
  ~ServiceTimer() override;

  /// Never runs `work` inside the call. Work runs one piece at a time, by due time and then in the order asked. An
  /// exception is logged. When threaded, safe on any thread.
  void After(double seconds, std::function<void()> work);

 private:
  double Now() const;
  void RunThread();
  void RunFrame();
  void Stop();

  const bool threaded;
  std::mutex mutex;
  std::condition_variable changed;
  std::multimap<double, std::function<void()>> pending;
  bool stopped = false;
  std::thread thread;
};

}  // namespace shelfwise
