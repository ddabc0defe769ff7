/*
 * Looks for waiting rewards at the start and again at each quest update, and raises one of two
 * signals with the answer, even when it has not changed.
 */
#include "screens/quests/daily_quest_notification.h"

#include "playerdata/quests/user_quest.h"

namespace shelfwise {

void DailyQuestNotification::Start() {
  for (const std::string& id : UserQuest::Instance().GetGivingRewardQuests()) Log::Info("{} giving reward", id);
  if (!checkOnStart) return;
  Check();
  UserQuest::OnQuestUpdated().Subscribe(this, [this](const std::string&, QuestProgress&) { Check(); });
}

void DailyQuestNotification::Check() {
  (UserQuest::Instance().GetGivingRewardQuests().empty() ? onClear : onNotify).Raise();
}

}  // namespace shelfwise
