/*
 * Keeps despawned objects in lists by template name and hands the last one out again before it
 * makes a new one. Spawning marks a new object with its pool and its first rotation and scale;
 * despawning finds the mark, switches the object off and lists it.
 */
#include "engine/object_pool.h"

#include <map>
#include <utility>

#include "engine/run_local.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace shelfwise {
namespace {

struct Pooled : Component {
  std::string pool;
  Quat rotation;
  Vec3 scale;
  bool resting = false;
};

const RunLocal<std::map<std::string, std::vector<Ref<Pooled>>>> pools;

Pooled* TakeResting(const std::string& pool) {
  auto& resting = (*pools)[pool];
  // References whose object is gone or going are dropped on the way to the newest usable one.
  while (!resting.empty()) {
    Pooled* last = resting.back().Get();
    resting.pop_back();
    if (last && !last->Object().IsDestroying()) return last;
  }
  return nullptr;
}

}  // namespace

SceneObject& ObjectPool::Spawn(const Template& source, Vec3 position, SceneObject* parent) {
  Pooled* pooled = TakeResting(source.Name());
  if (!pooled) {
    return source.Instantiate(parent, [&](SceneObject& object) {
      auto& mark = object.Add<Pooled>();
      mark.pool = source.Name();
      mark.rotation = object.LocalRotation();
      mark.scale = object.LocalScale();
      object.SetPosition(position);
    });
  }

  SceneObject& object = pooled->Object();
  pooled->resting = false;
  object.SetParent(parent ? parent : &Scenes::Active().Root(), false);
  object.SetLocalRotation(pooled->rotation);
  object.SetLocalScale(pooled->scale);
  object.SetPosition(position);
  object.SetActive(true);
  return object;
}

void ObjectPool::Despawn(SceneObject& object) {
  auto* pooled = object.Get<Pooled>();
  if (!pooled) return object.Destroy();
  // A second despawn must stop here, or the object would be listed twice and given to two callers.
  if (std::exchange(pooled->resting, true)) return;
  tween::KillAll(object);
  object.SetActive(false);
  (*pools)[pooled->pool].emplace_back(pooled);
}

}  // namespace shelfwise
