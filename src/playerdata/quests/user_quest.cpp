/*
 * Passes reported deeds to the listening quests, moves the daily sets on at local midnight and
 * times the login reward. The number of completed sets picks the current set, so the order around
 * a change of that number matters. Which rewards wait is kept twice, as each quest's stored state
 * and as a set of ids in memory, and the two must change together.
 */
#include "playerdata/quests/user_quest.h"

#include <map>

#include "content/asset_load_wrapper.h"
#include "content/quests/quest_data.h"
#include "playerdata/deadline.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/saturating_add.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {
namespace {

/// By task id.
const RunLocal<std::map<std::string, Signal<std::string_view, int>, std::less<>>> OnTaskDone;
const RunLocal<Signal<const std::string&, QuestProgress&>> questUpdated;

LocalTime Tomorrow() { return Clock::Today() + std::chrono::days(1); }

/// A time that was never set is due since the last midnight. A day's deadline is at most the coming midnight: one
/// beyond it was set while the clock ran ahead, and is due then, so that what was claimed stays claimed until then.
LocalTime DueTime(std::optional<LocalTime>& time) {
  // Today's midnight has already passed, so the time counts as due at once. Filling it in does not
  // save by itself.
  if (!time) time = Clock::Today();
  if (PullBackDeadline(time, Tomorrow())) UserQuest::Instance().Save();
  return *time;
}

QuestProgress& CurrentSet() {
  return UserQuest::GetQuestProgress(AssetLoadWrapper::GetDailyQuestId(UserQuest::GetCurrentDayInDailyCircle()));
}

void EndCurrentSet() {
  // Fetched once, before the streak moves: after that, `CurrentSet` would answer with the next
  // day's quest.
  QuestProgress& set = CurrentSet();
  // A reward that still waits is dropped, not paid.
  if (set.QuestState == QuestProgress::State::GivingReward) UserQuest::OnQuestRewardGiven(set.QuestId);
  // A dropped reward has just become `Done`, so it counts as completed too. A set still in
  // progress leaves the streak alone, and the same set comes round again.
  if (set.IsCompletedOrGivingReward()) UserQuest::OnAllDailyQuestsCompleted();
}

void StartCurrentSet() {
  if (const auto* day = AssetLoadWrapper::LoadDailyQuestData(UserQuest::GetCurrentDayInDailyCircle())) {
    for (const QuestData* quest : day->Quests) UserQuest::GetQuestProgress(quest->Id).ResetQuest();
  }
  QuestProgress& set = CurrentSet();
  set.ResetQuest();
  // `ResetQuest` raises no signal, so listeners learn of the new day from this one.
  questUpdated->Raise(set.QuestId, set);
}

}  // namespace

void UserQuestData::Init() { NextDailyRewardTime = NextDailyQuestReset = Clock::Today(); }

std::string UserQuestData::ToJson() const { return WriteRecord(*this); }

UserQuest& UserQuest::Instance() { return MakeInstance<UserQuest>(); }

void UserQuest::Load() {
  UserSaveManager::Load();
  // Must follow the base load, which replaces the record: quests read from storage are built
  // without listeners.
  InitializeListeners();
}

void UserQuest::InitializeListeners() {
  // The ids are not stored, so they are rebuilt from the states of the quests.
  _givingRewardQuests.clear();
  for (auto& [id, quest] : Data().QuestsProgress) {
    quest.InitializeListener();
    if (quest.QuestState == QuestProgress::State::GivingReward) AddGivingReward(id);
  }
}

void UserQuest::AddGivingReward(const std::string& questId) {
  _givingRewardQuests.insert(questId);
  Log::Info("Add {} to giving reward", questId);
}

Signal<const std::string&, QuestProgress&>& UserQuest::OnQuestUpdated() { return *questUpdated; }

void UserQuest::DoTask(std::string_view taskId, int value) {
  if (!HasUnlockedDailyQuest()) return;
  Instance();  // The stored quests listen only once they are loaded.
  const auto listeners = OnTaskDone->find(taskId);
  if (listeners != OnTaskDone->end()) listeners->second.Raise(taskId, value);
}

void UserQuest::AddTaskListener(std::string_view taskId, TaskListener listener) {
  (*OnTaskDone)[std::string(taskId)].Subscribe(std::move(listener));
}

bool UserQuest::HasUnlockedDailyQuest() { return UserStageProgress::GetStageSave(StageUnlockQuest).isCompleted; }

QuestProgress& UserQuest::GetQuestProgress(std::string_view questId) {
  // The second `questId` is what a new `QuestProgress` is built from, so a quest made here is
  // already in progress and listening.
  return Instance().Data().QuestsProgress.FindOrAdd(questId, questId);
}

void UserQuest::AddQuestTaskProgress(std::string_view questId, std::string_view taskId, int value) {
  QuestProgress& progress = GetQuestProgress(questId);
  const QuestData* quest = progress.GetQuestData();
  const bool useFirstTask = taskId.empty() && quest && !quest->Tasks.empty();
  // Without the asset an empty id goes through as it is, and a quest in progress logs it as an
  // unknown task.
  progress.AddTaskProgress(useFirstTask ? quest->GetFirstTaskTypeId() : std::string(taskId), value);
  // Stores the quest even if the count did not change, since the read above may have just made it
  // in memory.
  Instance().Save();
}

void UserQuest::CompleteQuest(QuestProgress& quest, bool invokeCallback) {
  quest.SetQuestState(QuestProgress::State::GivingReward, /*invokeCallback=*/false);
  Instance().AddGivingReward(quest.QuestId);
  if (invokeCallback) questUpdated->Raise(quest.QuestId, quest);
}

void UserQuest::CompleteQuest(std::string_view questId, bool invokeCallback) {
  CompleteQuest(GetQuestProgress(questId), invokeCallback);
}

void UserQuest::OnQuestRewardGiven(std::string_view questId) {
  const std::string id(questId);  // The caller's may be the very element that is erased.
  Instance()._givingRewardQuests.erase(id);
  Log::Info("Remove {} from giving reward", id);
  // Saves and raises the signal, but only if the quest was not `Done` already.
  GetQuestProgress(id).SetQuestState(QuestProgress::State::Done);
}

void UserQuest::CheckResetDailyQuest() {
  if (Clock::Now() < DueTime(Instance().Data().NextDailyQuestReset)) return;
  // Ending comes before starting, because the streak it may raise picks the set to start. With a
  // streak of 4 the set is 1; completing it gives 5 and starts set 2. However many days have
  // passed, this runs once and moves on by one set at most.
  EndCurrentSet();
  StartCurrentSet();
  SetNextDailyQuestResetTime();
  // Resets, streak and deadline are changed in memory by the steps above; this stores them
  // together.
  Instance().Save();
}

int UserQuest::GetCurrentDayInDailyCircle() {
  // In C++ the remainder of a negative number is not positive, so a streak below 0 is raised to 0
  // first. A streak of 7 gives day 1.
  return std::max(Instance().Data().CompletedAllDailyQuestsStreak, 0) % DailyDayCircle;
}

void UserQuest::OnAllDailyQuestsCompleted() {
  int& streak = Instance().Data().CompletedAllDailyQuestsStreak;
  streak = SaturatingAdd(streak, 1);
}

void UserQuest::SetNextDailyQuestResetTime() { Instance().Data().NextDailyQuestReset = Tomorrow(); }

// The reward opens at the very moment of the deadline. Asking can also save, when `DueTime` has to
// pull the deadline back.
bool UserQuest::CanGetDailyReward() { return GetNextDailyRewardTime() <= Clock::Now(); }
LocalTime UserQuest::GetNextDailyRewardTime() { return DueTime(Instance().Data().NextDailyRewardTime); }
void UserQuest::SetNextDailyRewardTime() { Instance().Data().NextDailyRewardTime = Tomorrow(); }

void UserQuest::OnLoginRewardPaid() {
  int& received = Instance().Data().LoginRewardReceived;
  received = SaturatingAdd(received, 1);
  SetNextDailyRewardTime();
  Instance().Save();
}

}  // namespace shelfwise
