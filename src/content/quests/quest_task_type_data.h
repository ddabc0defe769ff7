/// A kind of deed that quests can count, from assets/Quest/TaskType.
#pragma once

#include <string>
#include <string_view>

#include "engine/json.h"

namespace shelfwise {

class JsonValue;

struct QuestTaskTypeData {
  enum class TaskCategory { None = 0, Other = 1, Win = 2, StartGame = 3, ShopBuyItem = 4 };

  TaskCategory Category = TaskCategory::None;
  std::string SubtypeId;

  static QuestTaskTypeData FromJson(const Json& json, std::string_view name);

  /// The task id under which the deed is reported and stored. Raises `NullReferenceError` without a category.
  std::string GetId() const;

  static void Fields(auto& self, auto&& field) {
    field("Category", self.Category);
    field("SubtypeId", self.SubtypeId);
  }
};

/// Other assets name a task type by its asset's name.
void ReadValue(JsonValue json, const QuestTaskTypeData*& type);

}  // namespace shelfwise
