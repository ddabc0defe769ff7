/// Publish and subscribe, keyed by the event's type.
#pragma once

#include "engine/run_local.h"
#include "engine/signal.h"

namespace shelfwise {

/// Delivery is synchronous, the latest listener first; a raise from inside a handler completes before the outer one
/// goes on. A listener ends with its owner.
class EventBus {
 public:
  /// `AddListener<GameEvent>(this, &Hints::OnGameEvent)`. An owner that already listens to the type is left as it is.
  template <class Event, class O, class F>
  static void AddListener(O* owner, F handler) {
    if (!channel<Event>->HasListener(owner)) channel<Event>->Subscribe(owner, std::move(handler));
  }

  template <class Event>
  static void RemoveListener(const Owner* owner) {
    channel<Event>->Unsubscribe(owner);
  }

  template <class Event>
  static void TriggerEvent(Event event) {
    channel<Event>->RaiseLatestFirst(event);
  }

 private:
  template <class Event>
  static inline const RunLocal<Signal<const Event&>> channel{};
};

}  // namespace shelfwise
