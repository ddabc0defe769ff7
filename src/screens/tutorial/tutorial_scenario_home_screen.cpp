#include "screens/tutorial/tutorial_scenario_home_screen.h"

#include "board/events/game_event.h"
#include "content/quests/quest_data.h"
#include "engine/event_bus.h"
#include "playerdata/quests/user_quest.h"
#include "toolkit/screen_stack/manager.h"
#include "tutorials/steps/tutorial_manager.h"
#include "tutorials/steps/tutorial_step.h"

namespace shelfwise {
namespace {

/// Long enough for the home screen to slide in and open the daily reward, if it has one to offer.
constexpr float kSettleSeconds = 1;

}  // namespace

void TutorialScenarioHomeScreen::Awake() {
  EventBus::AddListener<GameEvent>(this, &TutorialScenarioHomeScreen::OnGameEvent);
  _dailyQuestButton->SetActive(UserQuest::HasUnlockedDailyQuest());
}

void TutorialScenarioHomeScreen::Start() { SetupOnceSettled(); }

/// On a day whose reward is already claimed no popup opens, and so none closes to start the tutorial.
Task<> TutorialScenarioHomeScreen::SetupOnceSettled() {
  co_await GameSeconds(kSettleSeconds);
  Setup();
}

void TutorialScenarioHomeScreen::OnGameEvent(const GameEvent& event) {
  if (event.EventType == GameEvent::Type::CloseDailyReward) Setup();
}

void TutorialScenarioHomeScreen::Setup() {
  // Under a popup, or on another tab, there is nothing to point at.
  if (Manager::TopController() != Manager::MainController() || !_dailyQuestButton->ActiveInHierarchy()) return;
  if (CanShowDailyQuestTutorial() && !_dailyQuestStep->IsInitialized()) ShowDailyQuestTutorial();
}

bool TutorialScenarioHomeScreen::CanShowDailyQuestTutorial() const {
  return UserQuest::HasUnlockedDailyQuest() && !TutorialManager::HasSeenTutorial(_dailyQuestStep->GetData());
}

void TutorialScenarioHomeScreen::ShowDailyQuestTutorial() {
  // A player who found the quests first may have claimed the reward already.
  if (_loginQuest && UserQuest::GetQuestProgress(_loginQuest->Id).QuestState != QuestProgress::State::Done) {
    UserQuest::CompleteQuest(_loginQuest->Id, true);
  }
  _dailyQuestStep->Init();
}

}  // namespace shelfwise
