/// A tutorial's definition as a data asset, which several steps and other tutorials can name.
///
///     {"tutorialData": {"id": "UseMagnet", "requireTutorials": ["Tutorials/UseWand"], "displayObject":
///     "Tutorials/Bubble",
///                       "repeatTimes": 1, "textDialog": "Tap the magnet!", "saveOnDone": true}}
///
/// `displayObject` is a template's path. Without an id, the asset's name is taken.
#pragma once

#include <string_view>

#include "engine/json.h"
#include "tutorials/steps/tutorial_data.h"

namespace shelfwise {

struct ScriptableTutorialData {
  std::string name;
  TutorialData tutorialData;

  static ScriptableTutorialData FromJson(const Json& json, std::string_view name);

  /// An authoring check: logs an error when the template carries no display.
  void Validate() const;
};

}  // namespace shelfwise
