/*
 * Takes components from their start through their updates to their destruction. Queued ones are
 * started once, and those that tick then join the list that the updates walk. Destruction goes in
 * two steps: components first get their last callback while their objects still stand, and only
 * afterwards are they expired and removed. The lists hold `Ref`s, which are looked up again at
 * each use, because a callback may have ended what they point to.
 */
#include "engine/world.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/run_local.h"
#include "engine/scene.h"

namespace shelfwise::detail {
namespace {

const RunLocal<World> world;

}  // namespace

World& World::Get() { return *world; }

void World::QueueStart(Component& component) { starting.emplace_back(component); }
void World::QueueDestroy(Component& component) { doomedComponents.emplace_back(component); }
void World::QueueDestroy(SceneObject& object) { doomedObjects.emplace_back(object); }

void World::RunStarts() {
  // Goes by index and reads the size anew, because a `Start` may queue more components. Those
  // start in this same pass, and the vector may reallocate meanwhile.
  for (std::size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    // The flag is set before the call, so a component queued twice starts once. One that is not
    // live leaves the queue unmarked and can still start when queued again.
    if (!component || !component->live || std::exchange(component->started, true)) continue;
    if (component->ticks) ticking.emplace_back(component);
    Guarded([component] { component->Start(); });
  }
  starting.clear();
}

void World::Tick(void (Component::*call)()) {
  // Callbacks that queue a start or a destruction leave this list alone: it grows in `RunStarts`
  // and shrinks in `RunDestruction`.
  for (const Ref<Component>& entry : ticking) {
    Component* component = entry.Get();
    if (component && component->live) Guarded([=] { (component->*call)(); });
  }
}

void World::RunFixedUpdates() { Tick(&Component::FixedUpdate); }
void World::RunUpdates() { Tick(&Component::Update); }

void World::RunDestruction() {
  // Last callbacks may queue further destruction, so this repeats until both queues stay empty.
  // Each queue is emptied before its entries are handled, which keeps new ones apart.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    const auto components = std::exchange(doomedComponents, {});
    End(components);
    for (const auto& entry : components) {
      Component* component = entry.Get();
      if (!component) continue;
      component->Expire();
      auto& siblings = component->object->components;
      const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == component; });
      // Takes ownership out of the list first, so that the component is destroyed at the end of
      // this round, when its siblings' list is whole again.
      const auto removed = std::move(*place);
      siblings.erase(place);
    }
    DestroyNow(std::exchange(doomedObjects, {}));
  }
  std::erase_if(ticking, [](const Ref<Component>& component) { return !component; });
}

void World::End(const std::vector<Ref<Component>>& components) {
  for (const auto& entry : components) {
    Component* component = entry.Get();
    // A component may be reached both by its own entry and through its object; the flag lets it
    // end once.
    if (!component || std::exchange(component->ending, true)) continue;
    component->Refresh();
    if (component->awake) Guarded([component] { component->OnDestroy(); });
  }
}

void World::Expire(SceneObject& object) {
  for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->Expire();
  for (std::size_t i = 0; i < object.children.size(); ++i) Expire(*object.children[i]);
  object.Expire();
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
  // Their last callbacks may add objects below them, which then end too.
  while (true) {
    std::vector<Ref<Component>> components;
    for (const auto& object : objects) {
      if (object) object->Collect(components);
    }
    // Each round collects the whole tree again, and dropping those already ending leaves just the
    // newcomers. The loop stops when a round finds none.
    std::erase_if(components, [](const Ref<Component>& component) { return component->ending; });
    if (components.empty()) break;
    End(components);
  }

  for (const auto& entry : objects) {
    SceneObject* object = entry.Get();
    if (!object) continue;
    Expire(*object);
    if (object->scene) {
      Scenes::Forget(*object->scene);
    } else {
      delete object;
    }
  }
}

template <class Call>
void World::Broadcast(Call call) {
  // Collected before the first call, since callbacks may change the scenes. Each component is
  // checked again at its turn, so one that an earlier callback switched off is passed over.
  std::vector<Ref<Component>> components;
  for (Scene* scene : Scenes::All()) scene->Root().Collect(components);
  for (const auto& entry : components) {
    Component* component = entry.Get();
    if (component && component->awake && component->object->ActiveInHierarchy()) Guarded([&] { call(*component); });
  }
}

void World::AnnouncePause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::AnnounceFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::AnnounceQuit() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace shelfwise::detail
