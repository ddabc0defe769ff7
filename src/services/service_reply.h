/// Brings one answer of an outside service from its thread to a task that waits on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/player.h"
#include "engine/task.h"

namespace shelfwise {

/// Hand `Receiver()` to the service, then `co_await reply.Arrival()`.
template <class T>
class ServiceReply {
 public:
  /// Safe to call on any thread, also when the task or the run is gone.
  std::function<void(T)> Receiver() const {
    return [slot = slot, mainThread = Player::Current().MainThread()](T value) {
      mainThread->Post([slot, value = std::move(value)] { slot->emplace(value); });
    };
  }

  auto Arrival() const {
    return WaitUntil([this] { return slot->has_value(); });
  }
  const T& Value() const { return slot->value(); }

 private:
  std::shared_ptr<std::optional<T>> slot = std::make_shared<std::optional<T>>();
};

}  // namespace shelfwise
