/*
 * Builds a tutorial's definition from JSON and checks that its display template is usable.
 * FromJson fills a default TutorialData field by field; Validate makes a temporary copy of the
 * template to look for an ITutorialDisplay.
 */
#include "tutorials/steps/scriptable_tutorial_data.h"

#include <nlohmann/json.hpp>

#include "engine/scene.h"
#include "tutorials/steps/i_tutorial_display.h"

namespace shelfwise {

ScriptableTutorialData ScriptableTutorialData::FromJson(const Json& json, std::string_view name) {
  const Json fields = json.value("tutorialData", Json::object());
  TutorialData data;
  // Each default is the field's present value, so a missing key leaves what TutorialData declares,
  // such as 1 for repeatTimes. A value of the wrong type throws.
  data.id = fields.value("id", data.id);
  data.requireTutorials = fields.value("requireTutorials", data.requireTutorials);
  data.repeatTimes = fields.value("repeatTimes", data.repeatTimes);
  data.textDialog = fields.value("textDialog", data.textDialog);
  data.saveOnDone = fields.value("saveOnDone", data.saveOnDone);
  if (const std::string path = fields.value("displayObject", ""); !path.empty()) {
    data.displayObject = Template::Load(path);
  }
  // Completions are counted under this id, so an asset that relies on its name loses its progress
  // when it is renamed.
  if (data.id.empty()) {
    data.id = name;
    Log::Info("{}'s data's ID has been set to default value", name);
  }
  return {std::string(name), std::move(data)};
}

void ScriptableTutorialData::Validate() const {
  if (!tutorialData.displayObject) return;
  const auto keepAsleep = [](SceneObject& object) { object.SetActive(false); };
  SceneObject& sample = tutorialData.displayObject.Instantiate(&Scenes::Persistent().Root(), keepAsleep);
  if (!sample.Get<ITutorialDisplay>()) Log::Error("{}'s displayObject doesn't have ITutorialDisplay component", name);
  // The copy sits under the persistent root and would stay there otherwise.
  sample.Destroy();
}

}  // namespace shelfwise
