/// Counts the player's deeds towards quests, turns the circle of daily sets, and keeps the login reward's clock.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/signal.h"
#include "playerdata/quests/quest_progress.h"
#include "playerdata/save/user_save_manager.h"

namespace shelfwise {

struct UserQuestData : JsonSaveData {
  /// From when the login reward can be claimed.
  std::optional<LocalTime> NextDailyRewardTime;
  int LoginRewardReceived = 0;
  /// By quest id.
  OrderedMap<QuestProgress> QuestsProgress;
  /// How many days ended with their set completed.
  int CompletedAllDailyQuestsStreak = 0;
  std::optional<LocalTime> NextDailyQuestReset;

  void Init() override;
  std::string ToJson() const override;
  static void Fields(auto& self, auto&& field) {
    field("NextDailyRewardTime", self.NextDailyRewardTime);
    field("LoginRewardReceived", self.LoginRewardReceived);
    field("QuestsProgress", self.QuestsProgress);
    field("CompletedAllDailyQuestsStreak", self.CompletedAllDailyQuestsStreak);
    field("NextDailyQuestReset", self.NextDailyQuestReset);
  }
};

class UserQuest : public UserSaveManager<UserQuestData> {
 public:
  using QuestIds = std::set<std::string, std::less<>>;
  using TaskListener = Callback<void(std::string_view taskId, int value)>;

  static constexpr int DailyDayCircle = 3;
  /// Deeds count only once this stage is won.
  static constexpr int StageUnlockQuest = 10;

  static UserQuest& Instance();
  std::string_view GetKey() const override { return "USER_QUEST"; }
  void Load() override;

  /// With the quest's id and progress.
  static Signal<const std::string&, QuestProgress&>& OnQuestUpdated();

  /// Reports a deed, by its `QuestTaskTypeData::GetId`, to the quests that are stored or were read in this run.
  static void DoTask(std::string_view taskId, int value = 1);
  static void AddTaskListener(std::string_view taskId, TaskListener listener);
  static bool HasUnlockedDailyQuest();

  /// Made on first read, in memory only.
  static QuestProgress& GetQuestProgress(std::string_view questId);
  /// Adds to one quest alone and saves. An empty `taskId` means its first task.
  static void AddQuestTaskProgress(std::string_view questId, std::string_view taskId = {}, int value = 1);
  /// Makes the quest's reward wait for its claim.
  static void CompleteQuest(QuestProgress& quest, bool invokeCallback = true);
  static void CompleteQuest(std::string_view questId, bool invokeCallback = true);
  /// The caller has paid the reward, or dropped it. A caller that pays holds a `PreferenceBatch` around the payment and
  /// this, so that the reward and the mark that it was paid reach storage in one commit and no kill lets it be claimed
  /// twice.
  static void OnQuestRewardGiven(std::string_view questId);
  /// The quests whose reward waits.
  const QuestIds& GetGivingRewardQuests() const { return _givingRewardQuests; }

  /// Once a local day: moves on to the next set if this one was completed, and starts the day's set over. A reset
  /// that lies beyond the coming midnight, since the clock ran ahead when it was set, is moved to that midnight.
  static void CheckResetDailyQuest();
  /// From 0.
  static int GetCurrentDayInDailyCircle();
  /// These two do not save.
  static void OnAllDailyQuestsCompleted();
  static void SetNextDailyQuestResetTime();

  static bool CanGetDailyReward();
  /// Never beyond the coming midnight: one that was, since the clock ran ahead at the claim, is moved there and saved.
  static LocalTime GetNextDailyRewardTime();
  /// To the coming midnight. Does not save.
  static void SetNextDailyRewardTime();
  /// Counts a claim of the login reward, moves its clock on and saves. The caller holds a `PreferenceBatch` around the
  /// payment and this, as for a quest's reward.
  static void OnLoginRewardPaid();

 private:
  friend class QuestProgress;

  void InitializeListeners();
  void AddGivingReward(const std::string& questId);

  QuestIds _givingRewardQuests;
};

}  // namespace shelfwise
