/// The live components of one kind, for the engine's systems to walk without searching the scenes.
#pragma once

#include <span>
#include <vector>

#include "engine/run_local.h"

namespace shelfwise {

/// A `T` adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class LiveList {
 public:
  static void Add(T& component) { members->push_back(&component); }
  static void Remove(T& component) { std::erase(*members, &component); }
  /// In the order they came alive. Enable or disable none of them while walking it.
  static std::span<T* const> All() { return *members; }

 private:
  static inline const RunLocal<std::vector<T*>> members{};
};

}  // namespace shelfwise
