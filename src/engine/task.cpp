/*
 * Carries a coroutine from its start to its end. An await hands its frame to `Suspend`, which
 * either lets it run straight on or records a deadline and parks the shared state with
 * `Scheduler`; a return or an escaping exception settles the status.
 */
#include "engine/task.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/play_clock.h"
#include "engine/scheduler.h"

namespace shelfwise {
namespace detail {

PromiseBase::PromiseBase(std::shared_ptr<TaskState> newState, const Owner* owner) : state(std::move(newState)) {
  if (!owner) return;
  state->owner = owner->Life();
  state->owner->ownsTasks = true;
}

void PromiseBase::Finish() {
  // A task that cancelled itself and then ran on to its return stays cancelled.
  if (state->status == TaskStatus::Running) state->status = TaskStatus::Finished;
}

void PromiseBase::unhandled_exception() noexcept {
  state->status = TaskStatus::Cancelled;
  try {
    throw;
  } catch (const TaskCancelled&) {
  } catch (...) {
    LogCurrentException();
  }
}

bool PromiseBase::Suspend(std::coroutine_handle<> frame, TaskState::Wait wait, double seconds) {
  using Wait = TaskState::Wait;
  if (state->owner && !state->owner->alive) state->status = TaskStatus::Cancelled;
  state->wait = wait;

  const bool mayBeOver = wait == Wait::Condition || wait == Wait::Tween || wait == Wait::Task;
  if (state->status == TaskStatus::Running && mayBeOver && Scheduler::IsDue(*state)) {
    // A `WaitUntil` condition is a reference into the awaiter, which does not outlive the
    // `co_await`.
    state->condition = nullptr;
    state->awaited = nullptr;
    return false;
  }

  state->frame = frame;
  state->suspendedFrame = Clock::Frame();
  state->deadline = seconds + (wait == Wait::RealTime   ? Clock::RealTime()
                               : wait == Wait::PlayTime ? PlayClock::Time()
                                                        : Clock::GameTime());
  if (state->awaited) state->awaited->waiters.push_back(state);
  Scheduler::Park(state);
  return true;
}

}  // namespace detail

void TaskHandle::Cancel() const {
  // The copy outlives this handle, which may be one of the task's own locals.
  if (const auto task = state) detail::Scheduler::Cancel(task);
}

// The tasks already run side by side, so awaiting them in turn takes only as long as the slowest.
// A plain handle does not throw for a cancelled task.
Task<> WhenAll(std::vector<TaskHandle> tasks) {
  for (const TaskHandle& task : tasks) co_await task;
}

}  // namespace shelfwise
