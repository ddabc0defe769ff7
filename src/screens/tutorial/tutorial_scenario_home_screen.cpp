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

void TutorialScenarioHomeScreen::Start() { SetupUnlessCovered(); }

/// On a day whose reward is already claimed no popup opens, and so none closes to start the tutorial.
Task<> TutorialScenarioHomeScreen::SetupUnlessCovered() {
  co_await GameSeconds(kSettleSeconds);
  if (Manager::TopController() == Manager::MainController()) Setup();
}

void TutorialScenarioHomeScreen::OnGameEvent(const GameEvent& event) {
  if (event.EventType == GameEvent::Type::CloseDailyReward) Setup();
}

void TutorialScenarioHomeScreen::Setup() {
  if (!_dailyQuestButton->ActiveInHierarchy()) return;  // Another tab is open, so there is nothing to point at.
  if (CanShowDailyQuestTutorial() && !_dailyQuestStep->IsInitialized()) ShowDailyQuestTutorial();
}

bool TutorialScenarioHomeScreen::CanShowDailyQuestTutorial() const {
  return UserQuest::HasUnlockedDailyQuest() && !TutorialManager::HasSeenTutorial(_dailyQuestStep->GetData());
}

void TutorialScenarioHomeScreen::ShowDailyQuestTutorial() {
  if (_loginQuest) UserQuest::CompleteQuest(_loginQuest->Id, true);
  _dailyQuestStep->Init();
}

}  // namespace shelfwise
