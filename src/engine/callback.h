/// A stored function that falls silent when its owner is gone.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/ref.h"

namespace shelfwise {

/// Stands for the owner of a function that captures nothing which can die before it is called.
inline constexpr struct NoOwner {
} kNoOwner;

/// `Callback<void(bool)> done{this, [this](bool ok) { ... }}` or `{this, &Screen::OnDone}`.
///
/// Calling one that is empty, or whose owner is gone, does nothing and answers `R{}`. It may be replaced or destroyed
/// from inside its own call, and copied on any thread.
template <class Signature = void()>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Owner> O, class F>
  Callback(O* owner, F function) : life(owner->Owner::Life()) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      Store([owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); });
    } else {
      Store(std::move(function));
    }
  }

  template <class F>
  Callback(NoOwner, F function) {
    Store(std::move(function));
  }

  /// Whether a call would reach a function.
  explicit operator bool() const { return target && (!life || life->alive.load(std::memory_order_relaxed)); }
  bool IsOwnedBy(const Owner* owner) const { return life == owner->Life(); }

  R operator()(Args... args) const {
    if (!*this) return R();
    const auto held = target;
    return (*held)(std::forward<Args>(args)...);
  }

 private:
  template <class F>
  void Store(F function) {
    target = std::make_shared<std::function<R(Args...)>>(std::move(function));
  }

  std::shared_ptr<detail::Life> life;
  std::shared_ptr<std::function<R(Args...)>> target;
};

}  // namespace shelfwise
