/// References that read as empty once their target is gone.
#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <stdexcept>

namespace shelfwise {

/// Raised on reaching through an empty `Ref`.
struct NullReferenceError : std::logic_error {
  explicit NullReferenceError(const char* what = "Null reference: the object is missing or was destroyed")
      : std::logic_error(what) {}
};

namespace detail {
struct Life {
  std::atomic<bool> alive = true;
  bool ownsTasks = false;
};
}  // namespace detail

/// Base of whatever can be the target of a `Ref`, or own callbacks, subscriptions, tweens and coroutines: they all
/// end with it.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { Expire(); }

  const std::shared_ptr<detail::Life>& Life() const { return life; }

 protected:
  /// Empties every reference to this and ends all that it owns.
  void Expire();

 private:
  std::shared_ptr<detail::Life> life = std::make_shared<detail::Life>();
};

/// A reference that may outlive the call. `T` may be incomplete wherever the reference is only held or read.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : target(object), life(object ? object->Owner::Life() : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  /// The target, or null.
  T* Get() const { return life && life->alive.load(std::memory_order_relaxed) ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* object = Get()) return object;
    throw NullReferenceError();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* target = nullptr;
  std::shared_ptr<detail::Life> life;
};

}  // namespace shelfwise
