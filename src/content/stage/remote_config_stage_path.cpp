/*
 * Reads the remote table of stage folders once and answers which folder a stage comes from.
 * SetUpRmcf must run before GetStagePath, which otherwise sees the default table.
 */
#include "content/stage/remote_config_stage_path.h"

#include "engine/log.h"
#include "engine/run_local.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/remote_config/remote_config_key.h"
#include "toolkit/records/record_reader.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {
namespace {

struct Sources {
  RmcfLevelData levels;
  bool isSetUp = false;
};
const RunLocal<Sources> sources;

}  // namespace

void RemoteConfigStagePath::SetUpRmcf() {
  // The flag is set before the read, so a failed one is not tried again.
  if (std::exchange(sources->isSetUp, true)) return;
  const std::string text =
      FirebaseRemoteConfigHelper::GetString(RemoteConfigKey::stages_config, WriteRecord(RmcfLevelData()));
  if (text.empty()) return;  // What the service answers for a key that it lacks.
  try {
    // A parse error is raised before the assignment, so the default levels stay in place.
    sources->levels = ParseRecord<RmcfLevelData>(text);
  } catch (const std::exception& error) {
    Log::Error("Cannot read the remote value '{}': {}", RemoteConfigKey::stages_config, error.what());
  }
}

std::optional<std::string> RemoteConfigStagePath::GetStagePath(int stageNumber) {
  const RmcfLevelData& levels = sources->levels;
  if (!levels.UsingNewLevel) return std::nullopt;
  for (const RmcfLevelSetData& set : levels.NewLevels) {
    // Both ends are included and the first matching set wins: with sets 1 to 20 and 15 to 30,
    // stage 15 uses the first.
    if (stageNumber < set.StartLevel || stageNumber > set.EndLevel) continue;
    return set.FolderNameOverride.empty() ? levels.FolderName : set.FolderNameOverride;
  }
  return std::nullopt;
}

}  // namespace shelfwise
