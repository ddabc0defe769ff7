/// The popup of today's quests, and of the reward for finishing them all.
#pragma once

#include "engine/signal.h"
#include "engine/template.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class DailyQuestDisplayItem;
class QuestDisplayItem;
struct DailyQuestData;
struct QuestTaskTypeData;

class DailyQuestController : public Controller {
 public:
  static constexpr char DAILYQUEST_SCENE_NAME[] = "DailyQuest";

  /// Of a `QuestDisplayItem`.
  Template rowTemplate;
  Ref<SceneObject> _questDisplayGroup;
  Ref<DailyQuestDisplayItem> _totalDailyQuestDisplay;
  /// Of an `ItemReceiveToast`.
  Template toastTemplate;
  Ref<SceneObject> _dayClaimRewardToastPivot;
  const QuestTaskTypeData* _buySkinTask = nullptr;
  Signal<> _onDayRewardClaimed;

  std::string SceneName() const override { return DAILYQUEST_SCENE_NAME; }

  /// Does nothing unless the set's reward waits.
  void ReceiveDayCompleteReward();
  /// Makes the login reward and the daily reset due, in memory only, and reloads the home screen.
  void DebugGoToNextDay();

 protected:
  void Start() override;

 private:
  void Refresh();
  void CompleteBuySkinTasksWhenSoldOut();

  const DailyQuestData* _todayQuestData = nullptr;
  /// In the set's order.
  std::vector<Ref<QuestDisplayItem>> _createdQuestDisplays;
};

}  // namespace shelfwise
