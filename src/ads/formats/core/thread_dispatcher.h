/// Brings what the advertising SDKs say on their own threads to the main thread.
#pragma once

#include <functional>

#include "engine/callback.h"
#include "engine/component.h"

namespace shelfwise {

/// Actions run in the order posted, once a frame, while a dispatcher lives. One that an action posts runs in the same
/// frame. One that raises ends the frame's turn, and the rest wait for the next.
class ThreadDispatcher : public Component {
 public:
  /// Made, and kept across scenes, when there is none.
  static ThreadDispatcher& Instance();

  /// Safe on any thread. Raises `std::invalid_argument` for an empty action.
  static void ExecuteOnMainThread(std::function<void()> action);

  /// A listener to hand to an SDK: whichever thread calls it, `handler` hears on the main one.
  template <class... Args>
  static std::function<void(Args...)> Relay(Callback<void(Args...)> handler) {
    return [handler](Args... args) { ExecuteOnMainThread([handler, args...] { handler(args...); }); };
  }

 protected:
  void Update() override;
};

}  // namespace shelfwise
