/// Work that any thread may post and one thread runs.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace shelfwise {

class WorkQueue {
 public:
  void Post(std::function<void()> work);
  /// Runs, outside the lock, what was posted before the call. An exception is logged and the rest still runs.
  void Run();

 private:
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
};

}  // namespace shelfwise
