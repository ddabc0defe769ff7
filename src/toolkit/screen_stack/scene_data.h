/// What the screen stack knows about one scene name.
#pragma once

#include <any>

#include "engine/callback.h"
#include "engine/scene.h"

namespace shelfwise {

struct SceneData {
  /// Handed to the screen's `OnActive`.
  std::any data;
  Callback<> onShown;
  Callback<> onHidden;
  /// `Single` marks a main screen.
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
  int canvasSortOrder = 0;
};

}  // namespace shelfwise
