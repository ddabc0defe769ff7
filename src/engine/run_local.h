/// State that is "static" to the game: made on first use and gone with the run.
#pragma once

#include <cstddef>

namespace shelfwise {

namespace detail {
void* FindRunLocal(std::size_t& slot);
void KeepRunLocal(std::size_t slot, void* value, void (*destroy)(void*));
}  // namespace detail

/// Declare one as a constant (`const RunLocal<State> state;`) and use it like a pointer, on the main thread only.
/// Values are destroyed after the last scene, the latest first. A `T` with a private constructor befriends
/// `RunLocal<T>`.
template <class T>
class RunLocal {
 public:
  constexpr RunLocal() {}

  T& operator*() const {
    if (T* value = IfMade()) return *value;
    T* made = new T();
    detail::KeepRunLocal(slot, made, &Destroy);
    return *made;
  }
  T* operator->() const { return &**this; }

  /// The value if this run has made it, else null.
  T* IfMade() const { return static_cast<T*>(detail::FindRunLocal(slot)); }

 private:
  static void Destroy(void* value) { delete static_cast<T*>(value); }

  mutable std::size_t slot = 0;
};

}  // namespace shelfwise
