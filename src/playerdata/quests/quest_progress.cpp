/*
 * Counts one quest's tasks against the goals in its asset. Deeds arrive through the listeners,
 * pass through `AddTaskProgress` to `SetTaskProgress`, and there end in a plain save or, with the
 * last task, in `UserQuest::CompleteQuest`. The asset decides what the tasks and goals are; the
 * record holds only counts and states.
 */
#include "playerdata/quests/quest_progress.h"

#include <algorithm>

#include "content/asset_load_wrapper.h"
#include "content/quests/quest_data.h"
#include "playerdata/quests/user_quest.h"
#include "playerdata/saturating_add.h"

namespace shelfwise {

QuestProgress::QuestProgress(std::string_view questId) : QuestId(questId) { ResetQuest(); }

const QuestData* QuestProgress::GetQuestData() const { return AssetLoadWrapper::LoadQuestData(QuestId); }

void QuestProgress::ResetQuest() {
  QuestState = State::InProgress;
  if (const QuestData* quest = GetQuestData()) {
    // Only tasks that the asset lists go back to zero. An entry the asset has dropped stays, and
    // without the asset no count changes.
    for (const QuestTask& task : quest->Tasks) TasksProgress[task.TaskType->GetId()] = {};
  }
  UserQuest::Instance()._givingRewardQuests.erase(QuestId);
  InitializeListener();  // An update of the game may have given the quest other tasks.
}

void QuestProgress::InitializeListener() {
  if (QuestId.empty()) return;
  for (const auto& [taskId, task] : TasksProgress) {
    if (!heardTasks.insert(taskId).second) continue;
    UserQuest::AddTaskListener(taskId, {this, &QuestProgress::AddTaskProgress});
  }
}

void QuestProgress::AddTaskProgress(std::string_view taskId, int value) {
  const QuestTaskProgress* task = TasksProgress.Find(taskId);
  SetTaskProgress(taskId, SaturatingAdd(task ? task->CurrentValue : 0, value));
}

void QuestProgress::SetTaskProgress(std::string_view taskId, int value) {
  if (IsCompletedOrGivingReward()) return;
  QuestTaskProgress* task = TasksProgress.Find(taskId);
  if (!task) {
    Log::Error("This quest does not have this task {}", taskId);
    return;
  }

  const QuestData* quest = GetQuestData();
  const QuestTask* goal = quest ? quest->GetTask(taskId) : nullptr;
  const bool reached = goal && value >= goal->TargetValue;
  // The second half matters when an update lowers a goal: with 7 stored and a goal cut from 10 to
  // 5, setting 7 again still completes the task and must be saved.
  const bool changed = value != task->CurrentValue || (reached && !task->Completed);
  task->CurrentValue = value;
  if (reached) task->Completed = true;

  // One save either way, so that a stored quest never has all its tasks completed and no reward waiting.
  if (reached && AreAllTasksCompleted()) {
    // This saves through `SetQuestState`. Its signal is held back because the one below is raised
    // in either case.
    UserQuest::CompleteQuest(*this, /*invokeCallback=*/false);
  } else if (changed) {
    UserQuest::Instance().Save();
  }
  UserQuest::OnQuestUpdated().Raise(QuestId, *this);
}

QuestTaskProgress& QuestProgress::GetTaskProgress(std::string_view taskId) {
  if (QuestTaskProgress* task = TasksProgress.Find(taskId)) return *task;
  Log::Info("This quest does not have this task {}. Resetting quest progress to fix data", taskId);
  // The reset clears the counts of the quest's other tasks as well, so references to them read
  // zero afterwards.
  ResetQuest();
  if (!TasksProgress.Contains(taskId)) {
    Log::Error("Resetting quest {} failed to create task progress {}.", QuestId, taskId);
  }
  return TasksProgress[taskId];
}

void QuestProgress::SetQuestState(State state, bool invokeCallback) {
  if (QuestState == state) return;
  QuestState = state;
  UserQuest::Instance().Save();
  if (invokeCallback) UserQuest::OnQuestUpdated().Raise(QuestId, *this);
}

/// Goes by the asset: a stored task that the quest no longer has does not hold it back.
bool QuestProgress::AreAllTasksCompleted() const {
  // Needs the asset. `SetTaskProgress` asks only after it has found a goal there, which proves
  // that it loaded.
  const auto& tasks = GetQuestData()->Tasks;
  return std::all_of(tasks.begin(), tasks.end(), [this](const QuestTask& goal) {
    const QuestTaskProgress* task = TasksProgress.Find(goal.TaskType->GetId());
    return task && task->Completed;
  });
}

}  // namespace shelfwise
