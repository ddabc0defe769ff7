/*
 * Settles which theme's objects are active on the first call, from Awake or the getter, and keeps
 * a copy for later calls. An object added after that joins its entry but not the kept list.
 */
#include "toolkit/themes/themed_object.h"

#include <utility>

namespace shelfwise {

void ThemedObject::AddObject(const std::string& themeId, SceneObject& object) {
  FindOrAddThemeProperty(properties, ThemeManager::GetTheme(themeId)).ThemeSceneObjects.emplace_back(object);
}

const std::vector<Ref<SceneObject>>& ThemedObject::GetCurrentSceneObjects() {
  Initialize();
  return currentObjects;
}

void ThemedObject::Initialize() {
  if (std::exchange(initialized, true)) return;
  const SceneObjectThemeProperty* fallback = nullptr;
  bool matched = false;
  for (const SceneObjectThemeProperty& entry : properties) {
    if (entry.Theme == ThemeManager::DefaultTheme()) {
      fallback = &entry;
      // Held back, because only after the loop is it known whether another entry matched. When the
      // default theme is itself current, nothing else matches and this entry becomes active.
      continue;
    }
    const bool isCurrent = entry.Theme == ThemeManager::CurrentTheme();
    Apply(entry, isCurrent);
    matched |= isCurrent;
  }
  if (fallback) Apply(*fallback, !matched);
}

void ThemedObject::Apply(const SceneObjectThemeProperty& entry, bool active) {
  if (active) currentObjects = entry.ThemeSceneObjects;
  if (referenceOnly) return;
  for (const auto& object : entry.ThemeSceneObjects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace shelfwise
