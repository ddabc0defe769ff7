/// Carries the components of a run through their life cycle.
#pragma once

#include <vector>

#include "engine/ref.h"

namespace shelfwise {

class Component;
class SceneObject;

namespace detail {

class World {
 public:
  static World& Get();

  void QueueStart(Component& component);
  void QueueDestroy(Component& component);
  void QueueDestroy(SceneObject& object);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunDestruction();

  /// Tells all the components of these objects that they end, and only then deletes any.
  static void DestroyNow(const std::vector<Ref<SceneObject>>& objects);

  static void AnnouncePause(bool paused);
  static void AnnounceFocus(bool focused);
  static void AnnounceQuit();

  int objectCount = 0;

 private:
  static void End(const std::vector<Ref<Component>>& components);
  static void Expire(SceneObject& object);
  template <class Call>
  static void Broadcast(Call call);
  void Tick(void (Component::*call)());

  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> ticking;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<SceneObject>> doomedObjects;
};

}  // namespace detail
}  // namespace shelfwise
