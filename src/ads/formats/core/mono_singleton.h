/// Base of a component that a run has one of.
#pragma once

#include <string>

#include "engine/run_local.h"
#include "engine/scene.h"

namespace shelfwise {

/// `T` names itself in `kTypeName`, and keeps itself across scenes if it wants to. The latest copy to wake is the one.
template <class T>
class MonoSingleton : public Component {
 public:
  static bool HasInstance() { return Current() != nullptr; }
  /// Null when there is none.
  static T* Current() { return _instance->Get(); }
  static T* TryGetInstance() { return Current(); }

  /// Searched for, and else made.
  static T& Instance() {
    if (!HasInstance()) *_instance = Scenes::FindComponent<T>();
    if (!HasInstance()) {
      SceneObject& object = Scenes::Active().Root().AddChild(std::string(T::kTypeName) + "_AutoCreated");
      *_instance = object.Add<T>();
    }
    return **_instance;
  }

 protected:
  /// An override calls this first.
  void Awake() override { *_instance = static_cast<T*>(this); }

 private:
  static inline const RunLocal<Ref<T>> _instance;
};

}  // namespace shelfwise
