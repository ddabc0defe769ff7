/// Settings of stage loading, from assets/GameStageConfig.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/resources.h"

namespace shelfwise {

struct GameStageConfig {
  /// Loaded on first use. Null, and logged, when the asset is missing.
  static const GameStageConfig* Instance() { return Resources::Load<GameStageConfig>("GameStageConfig"); }
  static GameStageConfig FromJson(const Json& /*json*/, std::string_view /*name*/) { return {}; }

  /// Always none: only remote configuration chooses another folder of stages.
  std::optional<std::string> FolderNameDebug() const { return std::nullopt; }
};

}  // namespace shelfwise
