/*
 * Casts a ray from the camera through a screen point and gathers the objects of the enabled box
 * colliders it meets.
 */
#include "engine/touch/screen_query.h"

#include <map>

#include "engine/live_list.h"
#include "engine/touch/box_collider.h"

namespace shelfwise {

std::vector<SceneObject*> ScreenQuery::ObjectsAt(Vec2 screenPoint) const {
  const Camera* eye = camera ? camera.Get() : Camera::Main();
  if (!eye) return {};
  const Ray ray = eye->ScreenPointToRay(screenPoint);

  // Sorted by distance, and a multimap so that two hits at the same distance are both kept.
  std::multimap<float, SceneObject*> hits;
  for (const BoxCollider* collider : LiveList<BoxCollider>::All()) {
    // The shift binds before the `&`: layer 3 tests bit 3.
    if ((layers >> collider->Object().Layer() & 1) == 0) continue;
    if (const std::optional<float> distance = collider->Raycast(ray)) hits.emplace(*distance, &collider->Object());
  }
  std::vector<SceneObject*> objects;
  for (const auto& [distance, object] : hits) objects.push_back(object);
  return objects;
}

}  // namespace shelfwise
