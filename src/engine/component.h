/// A behaviour attached to a scene object.
#pragma once

#include <concepts>
#include <vector>

#include "engine/ref.h"
#include "engine/task.h"

namespace shelfwise {

class SceneObject;
namespace detail {
class World;
}

/// Made by `SceneObject::Add`. The constructor cannot reach the object yet: do that in `OnAdded` or `Awake`.
class Component : public Owner {
 public:
  SceneObject& Object() const { return *object; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Awake, enabled and on an active object.
  bool IsLive() const { return live; }

  /// Makes `task` a waiting routine: one that also stops when the object is deactivated, or at its first wait when the
  /// object is not active now.
  TaskHandle StartRoutine(TaskHandle task);
  void StopAllRoutines();

  /// Removes this component from its object at the end of the frame.
  void DestroyComponent();

 protected:
  /// Inside `Add`, before the builder has wired anything: for the engine's own components.
  virtual void OnAdded() {}
  /// Authoring checks; in development builds only, just before waking.
  virtual void OnValidate() {}
  /// Once, when the object is first active and its scene or template is wired whole.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  /// Every `Clock::kFixedDelta` of game time.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  /// Only for a component that has been awake. The objects destroyed along with it are still there.
  virtual void OnDestroy() {}

  /// These three reach every awake component on an active object.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// The object, or one above it, has a new parent or a new place among its siblings. Not called before `Awake`.
  virtual void OnHierarchyChanged() {}

 private:
  friend class SceneObject;
  friend class detail::World;

  /// Only components that override a per-frame call are visited each frame.
  template <class T>
  static constexpr bool Ticks() {
    return !requires {
      { &T::Update } -> std::same_as<void (Component::*)()>;
      { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
    };
  }

  /// Brings the component in line with its switches: wakes, enables or disables it.
  void Refresh();

  SceneObject* object = nullptr;
  std::vector<TaskHandle> routines;
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool ticks = false;
  bool ending = false;
};

}  // namespace shelfwise
