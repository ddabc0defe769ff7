#include "content/quests/quest_task_type_data.h"

#include "content/asset_load_wrapper.h"
#include "content/authored_values.h"
#include "engine/ref.h"

namespace shelfwise {

QuestTaskTypeData QuestTaskTypeData::FromJson(const Json& json, std::string_view) {
  auto type = ReadRecord<QuestTaskTypeData>(json);
  type.GetId();  // Raises now, where the asset's path is reported, and not in the middle of a stage.
  return type;
}

std::string QuestTaskTypeData::GetId() const {
  switch (Category) {
    case TaskCategory::Other:
      return SubtypeId;
    case TaskCategory::Win:
      return "Win";
    case TaskCategory::StartGame:
      return "StartGame";
    case TaskCategory::ShopBuyItem:
      return "ShopBuyItem_" + SubtypeId;
    case TaskCategory::None:
      break;
  }
  throw NullReferenceError("The quest task type has no category");
}

void ReadValue(JsonValue json, const QuestTaskTypeData*& type) {
  type = ReadReference(json, AssetLoadWrapper::LoadQuestTaskTypeData);
}

}  // namespace shelfwise
