/// Work done in a copy of this process, which may crash or be killed without taking its parent along.
#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace shelfwise {

/// Answers the copy's id. An exception that leaves `work` is printed, and is a failure.
pid_t Fork(const std::function<void()>& work);

struct ForkEnd {
  pid_t id = 0;
  /// None when the work returned.
  std::optional<std::string> failure;
};
/// Waits for that copy, or for any.
ForkEnd AwaitFork(pid_t id = -1);

/// A `T` that the copies share with their parent. It must hold no pointer to other memory.
template <class T>
std::shared_ptr<T> MakeSharedWithForks() {
  void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return {new (memory) T(), [](T* value) { munmap(value, sizeof(T)); }};
}

}  // namespace shelfwise
