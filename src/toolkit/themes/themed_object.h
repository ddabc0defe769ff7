/// Activates the objects of the current theme, once, and deactivates those of the others.
#pragma once

#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "toolkit/themes/theme_property.h"

namespace shelfwise {

struct SceneObjectThemeProperty : ThemePropertyBase {
  std::vector<Ref<SceneObject>> ThemeSceneObjects;
};

/// The default theme's objects stand in for a theme that has no entry.
class ThemedObject : public Component {
 public:
  std::vector<SceneObjectThemeProperty> properties;
  /// Only finds the current entry, and changes no activation.
  bool referenceOnly = false;

  /// For builders: adds the object to the theme's entry.
  void AddObject(const std::string& themeId, SceneObject& object);
  const std::vector<Ref<SceneObject>>& GetCurrentSceneObjects();

 protected:
  void Awake() override { Initialize(); }

 private:
  void Initialize();
  void Apply(const SceneObjectThemeProperty& entry, bool active);

  std::vector<Ref<SceneObject>> currentObjects;
  bool initialized = false;
};

}  // namespace shelfwise
