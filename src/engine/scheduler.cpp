/*
 * Holds the suspended tasks of a run and resumes them when their wait is over. The first turn
 * looks at every kind of wait, the second only at tweens and tasks. A task that ends resumes its
 * waiters at once, within the same turn. Resumed code may park more tasks, so the loops go by
 * index, and ended entries are removed only after them.
 */
#include "engine/scheduler.h"

#include <utility>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/play_clock.h"
#include "engine/player.h"

namespace shelfwise::detail {
namespace {

using Wait = TaskState::Wait;

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-5;

const RunLocal<std::vector<std::shared_ptr<TaskState>>> parked;

void DestroyFrame(TaskState& task) {
  task.condition = nullptr;
  task.awaited = nullptr;
  // The handle is cleared before the destruction, so that code run by the frame's destructors
  // cannot destroy it a second time.
  if (task.frame) std::exchange(task.frame, nullptr).destroy();
}

void Resume(const std::shared_ptr<TaskState>& task) {
  task->wait = Wait::Nothing;
  task->condition = nullptr;
  task->awaited = nullptr;
  // The handle is null while the coroutine runs, which keeps RunTurn from resuming it again and
  // DestroyFrame from destroying it under its own feet.
  std::exchange(task->frame, nullptr).resume();
  if (task->status == TaskStatus::Running) return;

  DestroyFrame(*task);  // It has one only when it was cancelled while it ran.
  for (const auto& weak : std::exchange(task->waiters, {})) {
    const auto waiter = weak.lock();
    // A waiter may have been cancelled or have moved on to another wait since it signed up.
    if (waiter && waiter->status == TaskStatus::Running && waiter->awaited == task) Resume(waiter);
  }
}

void RunTurn(bool afterTweens) {
  auto& tasks = *parked;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const auto task = tasks[i];
    if (task->status != TaskStatus::Running || !task->frame) continue;
    const bool eventWait = task->wait == Wait::Tween || task->wait == Wait::Task;
    // Other waits last at least until the next frame, even when already due. Waits for a tween or
    // task may end in the frame they began.
    if (!eventWait && (afterTweens || task->suspendedFrame == Clock::Frame())) continue;
    // The frame is tested again because a condition run by IsDue may cancel its own task.
    if (Scheduler::IsDue(*task) && task->frame) Resume(task);
  }
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // Covers tasks marked cancelled with their frame still there, as when a condition throws.
    if (tasks[i]->status == TaskStatus::Cancelled) DestroyFrame(*tasks[i]);
  }
  std::erase_if(tasks, [](const auto& task) { return task->status != TaskStatus::Running && !task->frame; });
}

}  // namespace

void Scheduler::Park(const std::shared_ptr<TaskState>& task) {
  // A task suspends many times but enters the list once.
  if (!std::exchange(task->scheduled, true)) parked->push_back(task);
}

bool Scheduler::IsDue(TaskState& task) {
  switch (task.wait) {
    case Wait::GameTime:
      // A deadline of 2 s is met from 1.99999 s on.
      return Clock::GameTime() >= task.deadline - kTimeTolerance;
    case Wait::PlayTime:
      return PlayClock::Time() >= task.deadline - kTimeTolerance;
    case Wait::RealTime:
      return Clock::RealTime() >= task.deadline - kTimeTolerance;
    case Wait::Task:
      return !task.awaited || task.awaited->status != TaskStatus::Running;
    case Wait::Condition:
    case Wait::Tween:
      try {
        return task.condition();
      } catch (...) {
        LogCurrentException();
        task.status = TaskStatus::Cancelled;
        return false;
      }
    default:
      return true;
  }
}

void Scheduler::Cancel(const std::shared_ptr<TaskState>& task) {
  if (task->status != TaskStatus::Running) return;
  task->status = TaskStatus::Cancelled;
  // An awaited task of another owner goes on running. The status is set before this step, so tasks
  // that await each other cannot recurse forever.
  if (const auto inner = task->awaited; inner && inner->owner == task->owner) Cancel(inner);
  DestroyFrame(*task);
}

void Scheduler::CancelOwnedBy(const Life& owner) {
  // Does not create the list when there is no player or nothing was parked.
  const auto* tasks = Player::Find() ? parked.IfMade() : nullptr;
  for (std::size_t i = 0; tasks && i < tasks->size(); ++i) {
    if (const auto task = (*tasks)[i]; task->owner.get() == &owner) Cancel(task);
  }
}

void Scheduler::CancelAll() {
  auto& tasks = *parked;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const auto task = tasks[i];
    Cancel(task);
    // Cancel returns early for a task that is no longer running, so a frame it still has is
    // destroyed here.
    DestroyFrame(*task);
  }
  tasks.clear();
}

void Scheduler::Run() { RunTurn(false); }
void Scheduler::RunAfterTweens() { RunTurn(true); }

}  // namespace shelfwise::detail
