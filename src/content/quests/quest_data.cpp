/*
 * Reads quests and daily sets, loading the quests and task types they name on the way, so one bad
 * reference fails the whole asset.
 */
#include "content/quests/quest_data.h"

#include "content/asset_load_wrapper.h"
#include "content/authored_values.h"

namespace shelfwise {

// The record reader finds these by their arguments, which an unnamed namespace would prevent.
static void ReadValue(JsonValue json, const QuestData*& quest) {
  quest = ReadReference(json, AssetLoadWrapper::LoadQuestData);
}

static void ReadValue(JsonValue json, QuestTask& task) {
  ReadFields(json, task);
  // GetTask and GetFirstTaskTypeId follow this pointer without a test, so a task without a type
  // must not get past here.
  if (!task.TaskType) throw RecordError("expected a TaskType");
}

QuestData QuestData::FromJson(const Json& json, std::string_view name) {
  auto quest = ReadRecord<QuestData>(json);
  quest.Id = name;
  return quest;
}

const QuestTask* QuestData::GetTask(std::string_view taskId) const {
  for (const QuestTask& task : Tasks) {
    // An empty id matches at the first task, before any id is compared.
    if (taskId.empty() || task.TaskType->GetId() == taskId) return &task;
  }
  return nullptr;
}

DailyQuestData DailyQuestData::FromJson(const Json& json, std::string_view name) {
  auto set = ReadRecord<DailyQuestData>(json);
  if (set.Quests.empty()) throw RecordError("a daily set needs Quests");
  set.Id = name;
  return set;
}

}  // namespace shelfwise
