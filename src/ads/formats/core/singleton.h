/// Base of a plain class that a run has one of.
#pragma once

#include <memory>

#include "engine/run_local.h"

namespace shelfwise {

template <class T>
class Singleton {
 public:
  /// Made on first use.
  static T& Instance() {
    if (!*_instance) *_instance = std::make_unique<T>();
    return **_instance;
  }
  static void SetInstance(std::unique_ptr<T> value) { *_instance = std::move(value); }

 private:
  static inline const RunLocal<std::unique_ptr<T>> _instance;
};

}  // namespace shelfwise
