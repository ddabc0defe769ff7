/// How far the player has come in one quest.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "toolkit/records/ordered_map.h"

namespace shelfwise {

struct QuestData;

struct QuestTaskProgress {
  int CurrentValue = 0;
  bool Completed = false;

  static void Fields(auto& self, auto&& field) {
    field("CurrentValue", self.CurrentValue);
    field("Completed", self.Completed);
  }
};

/// Get one from `UserQuest::GetQuestProgress`.
class QuestProgress : public Owner {
 public:
  enum class State {
    Locked = 0,
    InProgress = 1,
    GivingReward = 2,  ///< Every task is completed and the reward waits.
    Done = 3,          ///< The reward was claimed.
  };

  std::string QuestId;
  State QuestState = State::Locked;
  /// By task id.
  OrderedMap<QuestTaskProgress> TasksProgress;

  /// For loading: it does not listen yet.
  QuestProgress() = default;
  /// A fresh quest that counts its tasks.
  explicit QuestProgress(std::string_view questId);

  /// Null when the asset is missing.
  const QuestData* GetQuestData() const;
  bool IsCompletedOrGivingReward() const { return QuestState == State::GivingReward || QuestState == State::Done; }

  /// Starts the quest over, dropping a reward that waits. Does not save.
  void ResetQuest();
  /// Begins to count what `UserQuest::DoTask` reports. No task is counted twice, however often it is called.
  void InitializeListener();

  /// These two save a change, and complete the quest with its last task. A completed quest ignores them.
  void AddTaskProgress(std::string_view taskId, int value);
  void SetTaskProgress(std::string_view taskId, int value);
  /// Resets a quest that lacks the task, as one does whose asset changed after it was stored.
  QuestTaskProgress& GetTaskProgress(std::string_view taskId);
  /// Saves a change.
  void SetQuestState(State state, bool invokeCallback = true);

  static void Fields(auto& self, auto&& field) {
    field("QuestId", self.QuestId);
    field("QuestState", self.QuestState);
    field("TasksProgress", self.TasksProgress);
  }

 private:
  bool AreAllTasksCompleted() const;

  /// The ids of the tasks that it listens to.
  std::set<std::string> heardTasks;
};

}  // namespace shelfwise
