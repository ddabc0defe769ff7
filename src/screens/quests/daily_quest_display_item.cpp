/*
 * Reuses the quest row for a whole set, counting claimed quests where the base class counts task
 * progress.
 */
#include "screens/quests/daily_quest_display_item.h"

#include "content/quests/quest_data.h"
#include "playerdata/quests/user_quest.h"

namespace shelfwise {

void DailyQuestDisplayItem::Setup(const DailyQuestData& data) {
  Follow(data);
  set = &data;
  UpdateDisplay();
}

void DailyQuestDisplayItem::UpdateProgress() {
  int done = 0;
  for (const QuestData* member : set->Quests) {
    if (UserQuest::GetQuestProgress(member->Id).QuestState == QuestProgress::State::Done) ++done;
  }
  const int count = static_cast<int>(set->Quests.size());
  ShowProgress(done, count);
  // The state check keeps later updates from completing the set again; at 3 of 4 claimed nothing
  // happens yet.
  if (done >= count && !MyQuestProgress().IsCompletedOrGivingReward()) UserQuest::CompleteQuest(MyQuestProgress());
}

}  // namespace shelfwise
