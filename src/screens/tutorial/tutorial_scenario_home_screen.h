/// Introduces the daily quests on the home screen, once they are unlocked.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class TutorialStep;
struct GameEvent;
struct QuestData;

class TutorialScenarioHomeScreen : public Component {
 public:
  static constexpr int UNLOCK_DAILY_QUEST_STAGE = 10;

  Ref<TutorialStep> _dailyQuestStep;
  Ref<SceneObject> _dailyQuestButton;
  const QuestData* _loginQuest = nullptr;

  /// Shows the tutorial when it is due.
  void Setup();
  bool CanShowDailyQuestTutorial() const;
  /// Completes the login quest first, so that the quest screen has a reward to claim.
  void ShowDailyQuestTutorial();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Task<> SetupOnceSettled();
  void OnGameEvent(const GameEvent& event);
};

}  // namespace shelfwise
