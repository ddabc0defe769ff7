/// The row of the day's whole set. It completes the set once every quest's reward has been claimed.
#pragma once

#include "screens/quests/quest_display_item.h"

namespace shelfwise {

struct DailyQuestData;

/// It needs no description and no thumbnail.
class DailyQuestDisplayItem : public QuestDisplayItem {
 public:
  void Setup(const DailyQuestData& data);

 protected:
  void UpdateProgress() override;

 private:
  const DailyQuestData* set = nullptr;
};

}  // namespace shelfwise
