/*
 * Points at the wand's button and at one good in the front row, then waits for a scored drop.
 * Setup completes the tutorial untaught if no good is in front or the wand would find no set.
 */
#include "screens/tutorial/displays/magic_wand_tut_display.h"

#include <stdexcept>

#include "board/events/game_event.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/match_wand.h"
#include "screens/tutorial/objects/control_marker.h"
#include "screens/tutorial/tutorial_scenario.h"

namespace shelfwise {

void MagicWandTutDisplay::Setup(const TutorialData& data, SceneObject* stepObject) {
  BoardTutorialDisplay::Setup(data, stepObject);
  buttonMarker->target = TutorialTarget::Of(stepObject);

  const MatchableItemBase* target = LastGroupsFirst([](const MatchableItemBase& item) { return item.IsFrontRow(); });
  if (!target || !MatchWand::FindItemWhoseSetIsVisible()) {
    CompleteUntaught();
    return;
  }
  TutorialScenario::ToggleBlockAllItemsForTutorial(target, nullptr, true);
  ShowCutOut(kPickUp, target->Object().Position());
}

void MagicWandTutDisplay::OnDisplayClicked(bool /*callbackToStep*/) {
  // Complete is unaffected, since it calls TutorialDisplay::OnDisplayClicked by its qualified name
  // and so bypasses this override.
  throw std::logic_error("The wand's tutorial cannot be clicked away");
}

void MagicWandTutDisplay::OnGameEvent(const GameEvent& event) {
  if (event.EventType == GameEvent::Type::MatchableDropped_Scored) Complete();
}

}  // namespace shelfwise
