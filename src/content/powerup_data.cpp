/*
 * Reads a powerup and passes its use on to quest tasks through a callback.
 */
#include "content/powerup_data.h"

#include "content/authored_values.h"

namespace shelfwise {

PowerupData PowerupData::FromJson(const Json& json, std::string_view name) {
  auto powerup = ReadRecord<PowerupData>(json);
  // Fields does not list ID, so it is filled in here.
  powerup.ID = name;
  return powerup;
}

void PowerupData::OnUsed(void (*doTask)(std::string_view, int)) const {
  for (const QuestTaskTypeData* task : _onUsedTasks) doTask(task->GetId(), 1);
}

}  // namespace shelfwise
