/// The description of a powerup, from assets/PowerupData.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/quests/quest_task_type_data.h"
#include "engine/graphics/picture.h"

namespace shelfwise {

struct PowerupData {
  /// The asset's name, which is also the powerup's item id.
  std::string ID;
  Picture icon;
  int price = 0;
  std::string description;
  std::vector<const QuestTaskTypeData*> _onUsedTasks;

  static PowerupData FromJson(const Json& json, std::string_view name);

  /// Reports one use to the quests, which live a floor above: `OnUsed(UserQuest::DoTask)`.
  void OnUsed(void (*doTask)(std::string_view taskId, int value)) const;

  static void Fields(auto& self, auto&& field) {
    field("icon", self.icon);
    field("price", self.price);
    field("description", self.description);
    field("_onUsedTasks", self._onUsedTasks);
  }
};

}  // namespace shelfwise
