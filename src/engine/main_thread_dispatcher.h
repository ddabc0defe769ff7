/// Brings the calls of an outside service from its thread to the main one.
#pragma once

#include <functional>

#include "engine/callback.h"
#include "engine/player.h"

namespace shelfwise {

/// Make it on the main thread: `OnMainThread<const Event&>({this, &Adapter::OnEvent})`. The function may then be called
/// on any thread, also after the run; `handler` gets copies of its arguments at the start of the next frame.
template <class... Args>
std::function<void(Args...)> OnMainThread(std::type_identity_t<Callback<void(Args...)>> handler) {
  return [handler = std::move(handler), queue = Player::Current().MainThread()](Args... args) {
    queue->Post([handler, args...] { handler(args...); });
  };
}

}  // namespace shelfwise
