/*
 * Gives the board tutorials their shared course: listen to game events, veil the board, mark a
 * spot, count drops and finish. A derived display calls Setup before it marks anything, reacts in
 * OnGameEvent and ends through Complete, or through CompleteUntaught when the board lacks the
 * move. The field enableMask is a setting at first and state later, because LiftMask clears it.
 */
#include "screens/tutorial/displays/board_tutorial_display.h"

#include "board/controller/game_sort_manager.h"
#include "board/events/game_event.h"
#include "board/setup/stage_setup.h"
#include "engine/event_bus.h"
#include "engine/interface/text.h"
#include "screens/tutorial/objects/world_marker.h"
#include "screens/tutorial/tutorial_scenario.h"
#include "tutorials/steps/tutorial_data.h"

namespace shelfwise {

void BoardTutorialDisplay::Setup(const TutorialData& data, SceneObject* /*stepObject*/) {
  EventBus::AddListener<GameEvent>(this, &BoardTutorialDisplay::OnGameEvent);
  unmaskGroup->SetActive(enableMask);
  if (textDialog) textDialog->SetText(data.textDialog);
}

HintToMatch& BoardTutorialDisplay::Hints() { return Ref(GameSortManager::Instance())->HintToMatch(); }

MatchableItemBase* BoardTutorialDisplay::LastGroupsFirst(bool (*matches)(const MatchableItemBase&)) {
  MatchableItemBase* found = nullptr;
  for (const auto& group : Ref(StageSetup::Instance())->ItemsGroupedById()) {
    for (const auto& item : group.items) {
      if (!item || !matches(*item)) continue;
      found = item.Get();
      // Leaves only this group, so a later group overwrites the result. With matches in the first
      // and third groups, the third group's first match is returned.
      break;
    }
  }
  return found;
}

void BoardTutorialDisplay::ShowDialog(bool show) const {
  if (textDialog) textDialog->Object().Parent()->SetActive(show);
}

WorldMarker& BoardTutorialDisplay::ShowCutOut(CutOutKind kind, Vec3 worldPoint) {
  Ref<WorldMarker>& shown = cutOuts.at(kind);
  if (!shown) shown = unmaskTemplates.at(kind).Instantiate<WorldMarker>(unmaskGroup.Get());
  shown->MoveTo(worldPoint);
  for (const auto& cutOut : cutOuts) {
    if (cutOut) cutOut->Object().SetActive(cutOut == shown);
  }
  return *shown;
}

void BoardTutorialDisplay::LiftMask() {
  // The exchange limits the unblocking to one call, although CountDrop and Complete both come
  // through here.
  if (std::exchange(enableMask, false)) TutorialScenario::DisableBlockAllItemsForTutorial();
  unmaskGroup->SetActive(false);
}

bool BoardTutorialDisplay::CountDrop() {
  LiftMask();
  // With repeatTimes at 2, the first drop answers false and the second true.
  return ++_currentRepeatTimes >= repeatTimes;
}

void BoardTutorialDisplay::Complete() {
  EventBus::RemoveListener<GameEvent>(this);
  LiftMask();
  ShowDialog(false);
  TutorialDisplay::OnDisplayClicked(true);
}

Task<> BoardTutorialDisplay::CompleteUntaught() {
  LiftMask();
  co_await NextFrame();
  Complete();
}

}  // namespace shelfwise
