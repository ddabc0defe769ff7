/// One tutorial's definition.
#pragma once

#include <string>
#include <vector>

#include "engine/template.h"

namespace shelfwise {

struct TutorialData {
  /// Read it through `Id`.
  std::string id;
  /// The resource paths of the `ScriptableTutorialData` that must have been seen first.
  std::vector<std::string> requireTutorials;
  /// Its root carries an `ITutorialDisplay`.
  Template displayObject;
  /// The completions after which it counts as seen.
  int repeatTimes = 1;
  std::string textDialog;
  /// Without it, a completion is stored only by a later save.
  bool saveOnDone = false;

  /// Logs an error when it is empty.
  const std::string& Id() const;
};

}  // namespace shelfwise
