/// An event with any number of listeners, each ending with its owner.
#pragma once

#include <memory>
#include <vector>

#include "engine/callback.h"
#include "engine/log.h"

namespace shelfwise {

/// Listeners are called in the order they subscribed. One may subscribe (heard from the next raise on), unsubscribe,
/// raise again or destroy the signal during a raise; an exception is logged and the others still hear.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<void(Args...)>;
  using Id = int;

  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;
  ~Signal() { Clear(); }

  /// `Subscribe(this, &Screen::OnChanged)` or `Subscribe(this, [this](int value) { ... })`.
  template <class O, class F>
  Id Subscribe(O owner, F function) {
    return Subscribe(Listener(owner, std::move(function)));
  }
  Id Subscribe(Listener listener) {
    if (!state) state = std::make_shared<State>();
    if (state->raising == 0) std::erase_if(state->entries, [](const Entry& entry) { return !entry.listener; });
    state->entries.push_back({++state->lastId, std::move(listener)});
    return state->lastId;
  }

  /// Removes every listener of that owner.
  void Unsubscribe(const Owner* owner) {
    RemoveIf([owner](const Entry& entry) { return entry.listener.IsOwnedBy(owner); });
  }
  void Unsubscribe(Id id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  /// Whether anyone listens, or that owner when one is given.
  bool HasListener(const Owner* owner = nullptr) const {
    if (!state) return false;
    for (const Entry& entry : state->entries) {
      if (entry.listener && (!owner || entry.listener.IsOwnedBy(owner))) return true;
    }
    return false;
  }

  void Raise(Args... args) const { Deliver(false, args...); }
  void RaiseLatestFirst(Args... args) const { Deliver(true, args...); }

 private:
  struct Entry {
    Id id;
    Listener listener;
  };
  struct State {
    std::vector<Entry> entries;
    Id lastId = 0;
    int raising = 0;
  };

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    if (!state) return;
    for (Entry& entry : state->entries) {
      if (matches(entry)) entry.listener = nullptr;  // Only emptied: a raise may be walking the list.
    }
  }

  void Deliver(bool latestFirst, Args&... args) const {
    const auto held = state;
    if (!held) return;
    ++held->raising;
    const std::size_t count = held->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Guarded([&] { held->entries[latestFirst ? count - 1 - i : i].listener(args...); });
    }
    --held->raising;
  }

  std::shared_ptr<State> state;
};

}  // namespace shelfwise
