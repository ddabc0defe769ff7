/// Keeps the suspended coroutines of a run and resumes those whose wait is over.
#pragma once

#include <memory>

#include "engine/task.h"

namespace shelfwise::detail {

class Scheduler {
 public:
  static void Park(const std::shared_ptr<TaskState>& task);
  static bool IsDue(TaskState& task);
  static void Cancel(const std::shared_ptr<TaskState>& task);
  static void CancelOwnedBy(const Life& owner);
  static void CancelAll();

  /// The frame's turn for coroutines.
  static void Run();
  /// A second turn, for those that await a tween or a task which has just ended.
  static void RunAfterTweens();
};

}  // namespace shelfwise::detail
