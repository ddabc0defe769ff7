/// A quest, and a day's set of quests, from assets/Quest/QuestData.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/quests/quest_task_type_data.h"
#include "content/reward_payout_data.h"

namespace shelfwise {

struct QuestTask {
  /// Never null in a loaded quest.
  const QuestTaskTypeData* TaskType = nullptr;
  int TargetValue = 0;

  static void Fields(auto& self, auto&& field) {
    field("TaskType", self.TaskType);
    field("TargetValue", self.TargetValue);
  }
};

struct QuestData {
  /// The asset's name.
  std::string Id;
  std::string Description;
  std::vector<QuestTask> Tasks;
  std::vector<RewardPayoutData> RewardPayouts;

  static QuestData FromJson(const Json& json, std::string_view name);

  /// These three raise `std::out_of_range` when there is none.
  const QuestTask& GetFirstTask() const { return Tasks.at(0); }
  const RewardPayoutData& GetFirstReward() const { return RewardPayouts.at(0); }
  std::string GetFirstTaskTypeId() const { return GetFirstTask().TaskType->GetId(); }
  /// The first task with that task id, or the very first for an empty id. Null when there is none.
  const QuestTask* GetTask(std::string_view taskId = {}) const;

  static void Fields(auto& self, auto&& field) {
    field("Description", self.Description);
    field("Tasks", self.Tasks);
    field("RewardPayouts", self.RewardPayouts);
  }
};

/// Its own payouts are the reward for finishing all of its quests.
struct DailyQuestData : QuestData {
  /// Authored as quest ids; none is null.
  std::vector<const QuestData*> Quests;

  /// Refuses an asset without quests: it is a plain quest.
  static DailyQuestData FromJson(const Json& json, std::string_view name);

  static void Fields(auto& self, auto&& field) {
    QuestData::Fields(self, field);
    field("Quests", self.Quests);
  }
};

}  // namespace shelfwise
