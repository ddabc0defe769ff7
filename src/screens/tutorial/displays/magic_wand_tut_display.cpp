#include "screens/tutorial/displays/magic_wand_tut_display.h"

#include <algorithm>

#include "board/events/game_event.h"
#include "board/items/matchable_item_base.h"
#include "board/setup/stage_setup.h"
#include "content/game_const.h"
#include "screens/tutorial/objects/control_marker.h"
#include "screens/tutorial/tutorial_scenario.h"

namespace shelfwise {
namespace {

bool HasVisibleSet(const ItemsGroupedById::Group& group) {
  const auto isVisible = [](const auto& item) { return item && item->IsVisible(); };
  return std::count_if(group.items.begin(), group.items.end(), isVisible) >= GameConst::MATCHABLE_PER_SET;
}

}  // namespace

void MagicWandTutDisplay::Setup(const TutorialData& data, SceneObject* stepObject) {
  BoardTutorialDisplay::Setup(data, stepObject);
  buttonMarker->target = TutorialTarget::Of(stepObject);

  const ItemsGroupedById& groups = Ref(StageSetup::Instance())->ItemsGroupedById();
  const MatchableItemBase* target = LastGroupsFirst([](const MatchableItemBase& item) { return item.IsFrontRow(); });
  if (!target || std::none_of(groups.begin(), groups.end(), HasVisibleSet)) {
    CompleteUntaught();
    return;
  }
  TutorialScenario::ToggleBlockAllItemsForTutorial(target, nullptr, true);
  ShowCutOut(kPickUp, target->Object().Position());
}

void MagicWandTutDisplay::OnDisplayClicked(bool /*callbackToStep*/) {
  throw std::logic_error("The wand's tutorial cannot be clicked away");
}

void MagicWandTutDisplay::OnGameEvent(const GameEvent& event) {
  if (event.EventType == GameEvent::Type::MatchableDropped_Scored) Complete();
}

}  // namespace shelfwise
