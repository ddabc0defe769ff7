/*
 * Keeps posted work in a list behind a mutex; a run swaps the list out, so work posted meanwhile
 * waits for the next run.
 */
#include "engine/work_queue.h"

#include "engine/log.h"

namespace shelfwise {

void WorkQueue::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  pending.push_back(std::move(work));
}

void WorkQueue::Run() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex);
    due.swap(pending);
  }
  for (auto& work : due) Guarded(work);
}

}  // namespace shelfwise
