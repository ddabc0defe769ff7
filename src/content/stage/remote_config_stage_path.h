/// Lets remote configuration point ranges of stages at other folders of the shipped stages.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shelfwise {

struct RmcfLevelSetData {
  std::string FolderNameOverride;
  int StartLevel = 0;
  int EndLevel = 0;

  static void Fields(auto& self, auto&& field) {
    field("FolderNameOverride", self.FolderNameOverride);
    field("StartLevel", self.StartLevel);
    field("EndLevel", self.EndLevel);
  }
};

/// The remote value "stages_config".
struct RmcfLevelData {
  bool UsingNewLevel = false;
  std::string FolderName;
  std::vector<RmcfLevelSetData> NewLevels;

  static void Fields(auto& self, auto&& field) {
    field("UsingNewLevel", self.UsingNewLevel);
    field("FolderName", self.FolderName);
    field("NewLevels", self.NewLevels);
  }
};

class RemoteConfigStagePath {
 public:
  /// Only the first call of a run reads the configuration, so that a stage does not change between attempts.
  static void SetUpRmcf();
  /// The folder of the first set that holds the stage, which may be empty.
  static std::optional<std::string> GetStagePath(int stageNumber);
};

}  // namespace shelfwise
