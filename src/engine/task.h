/// Coroutines: waiting that reads top to bottom.
///
/// A `Task` starts at once and runs on whether or not its handle is kept. Its owner is the coroutine's first argument
/// (the object, for a member function) when that is an `Owner` taken by reference; otherwise it lasts as long as the
/// run. A task that is cancelled, or whose owner is destroyed, never resumes: its locals are destroyed, and whoever
/// awaits it ends as cancelled too. An exception is logged and ends the task in the same way.
///
/// Take parameters by value, write no capturing lambda coroutines, and name a temporary before `co_await` (g++ 12 can
/// destroy one twice).
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/ref.h"

namespace shelfwise {

/// Leaves a `co_await` whose task did not finish. It ends the awaiting task quietly unless that catches it.
struct TaskCancelled {};

namespace detail {

enum class TaskStatus { Running, Finished, Cancelled };

struct TaskState {
  enum class Wait { Nothing, Frame, GameTime, PlayTime, RealTime, Condition, Tween, Task };

  TaskStatus status = TaskStatus::Running;
  std::coroutine_handle<> frame;  ///< Set while suspended.
  std::shared_ptr<Life> owner;
  Wait wait = Wait::Nothing;
  std::int64_t suspendedFrame = 0;
  double deadline = 0;
  std::function<bool()> condition;
  std::shared_ptr<TaskState> awaited;
  std::vector<std::weak_ptr<TaskState>> waiters;
  bool scheduled = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

class PromiseBase {
 public:
  PromiseBase(std::shared_ptr<TaskState> state, const Owner* owner);
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept;

  /// Parks the coroutine. False when it need not wait.
  bool Suspend(std::coroutine_handle<> frame, TaskState::Wait wait, double seconds = 0);

  const std::shared_ptr<TaskState> state;

 protected:
  void Finish();
};

template <class T>
struct Returning : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) {
    static_cast<TaskResult<T>&>(*state).value = std::move(value);
    Finish();
  }
};
template <>
struct Returning<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() { Finish(); }
};

template <class First>
const Owner* AsOwner(First& first) {
  if constexpr (std::is_convertible_v<First*, const Owner*>) return &first;
  return nullptr;
}

struct TimedWait {
  TaskState::Wait wait;
  double seconds;

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) const {
    return frame.promise().Suspend(frame, wait, seconds);
  }
  void await_resume() const noexcept {}
};

template <class F>
struct ConditionWait {
  F condition;

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) {
    frame.promise().state->condition = std::ref(condition);
    return frame.promise().Suspend(frame, TaskState::Wait::Condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

/// A task seen without its result. An empty handle counts as finished.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : state(std::move(state)) {}

  bool IsRunning() const { return state && state->status == detail::TaskStatus::Running; }
  bool WasCancelled() const { return state && state->status == detail::TaskStatus::Cancelled; }
  /// Also cancels the task that it is awaiting when both have the same owner. A task that cancels itself runs on to
  /// its next `co_await`.
  void Cancel() const;

  /// Awaiting a plain handle waits for the task's end, however it ends.
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) const {
    frame.promise().state->awaited = state;
    return frame.promise().Suspend(frame, detail::TaskState::Wait::Task);
  }
  void await_resume() const noexcept {}

 protected:
  std::shared_ptr<detail::TaskState> state;
};

template <class T = void>
class Task : public TaskHandle {
 public:
  struct promise_type : detail::Returning<T> {
    promise_type() : detail::Returning<T>(std::make_shared<detail::TaskResult<T>>(), nullptr) {}
    template <class First, class... Rest>
    promise_type(First& first, Rest&...)
        : detail::Returning<T>(std::make_shared<detail::TaskResult<T>>(), detail::AsOwner(first)) {}
    Task get_return_object() { return Task(this->state); }
  };

  Task() = default;

  /// The result of a task that has finished.
  T Result() const {
    if (IsRunning() || WasCancelled()) throw TaskCancelled();
    if constexpr (!std::is_void_v<T>) return state ? *static_cast<detail::TaskResult<T>&>(*state).value : T();
  }
  T await_resume() const { return Result(); }

 private:
  explicit Task(std::shared_ptr<detail::TaskState> state) : TaskHandle(std::move(state)) {}
};

/// Each timed wait lasts at least until the next frame.
inline detail::TimedWait NextFrame() { return {detail::TaskState::Wait::Frame, 0}; }
inline detail::TimedWait GameSeconds(double seconds) { return {detail::TaskState::Wait::GameTime, seconds}; }
/// Stands still while the game is covered (see `PlayClock`).
inline detail::TimedWait PlaySeconds(double seconds) { return {detail::TaskState::Wait::PlayTime, seconds}; }
inline detail::TimedWait RealSeconds(double seconds) { return {detail::TaskState::Wait::RealTime, seconds}; }
inline detail::TimedWait Seconds(double seconds, bool realTime) {
  return realTime ? RealSeconds(seconds) : GameSeconds(seconds);
}

/// Asks at once and then every frame. Capture only `this`, pointers and references.
template <class F>
detail::ConditionWait<F> WaitUntil(F condition) {
  static_assert(std::is_trivially_destructible_v<F>, "g++ 12 can destroy the captures twice: capture by reference");
  return {condition};
}

/// Waits until every task has ended, however it ends.
Task<> WhenAll(std::vector<TaskHandle> tasks);
template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
  return WhenAll(std::vector<TaskHandle>(tasks.begin(), tasks.end()));
}

}  // namespace shelfwise
