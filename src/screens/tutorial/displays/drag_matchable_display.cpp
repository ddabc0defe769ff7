/*
 * Has the player drag a hinted good to its shelf, once or several times. Begin takes the move from
 * the hint, marks it, waits for the cut-out to open and only then shows the dialog and starts the
 * hand. Events renew the marks, and a drop either completes the tutorial or runs Begin again.
 */
#include "screens/tutorial/displays/drag_matchable_display.h"

#include <cmath>

#include "board/events/game_event.h"
#include "board/hints/hint_hand.h"
#include "board/items/matchable_item_base.h"
#include "board/shelves/shelf.h"
#include "screens/tutorial/objects/world_marker.h"
#include "screens/tutorial/tutorial_scenario.h"
#include "toolkit/animation/simple_anim_object.h"

namespace shelfwise {
namespace {

constexpr Vec3 kArrowOffset{0, 0.3F, 0};

}  // namespace

void DragMatchableDisplay::Setup(const TutorialData& data, SceneObject* stepObject) {
  Hints().PausedForTutorial = true;
  BoardTutorialDisplay::Setup(data, stepObject);
  Begin();
}

Task<> DragMatchableDisplay::Begin() {
  if (!Hints().Hint()) {
    CompleteUntaught();
    co_return;
  }
  _hintable = Hints().GetCachedHint();
  const float openingSeconds = MarkMove();
  co_await GameSeconds(openingSeconds);

  ShowDialog(true);
  _arrow->Object().SetActive(true);
  // From the second round on this is false, because the first drop lifted the mask, so the board
  // is not blocked again.
  if (enableMask) {
    TutorialScenario::ToggleBlockAllItemsForTutorial(_hintable.ItemToPickup.Get(), _hintable.TargetShelf.Get(), true);
  }
  Hints().HintTutorial();
}

float DragMatchableDisplay::MarkMove() {
  const Vec3 from = _hintable.ItemToPickup->Object().Position() + kArrowOffset;
  const Vec3 way = _hintable.TargetShelf->ComboFxPos() - from;
  _arrow->MoveTo(from);
  // The angle is measured from the upward axis: a way of (0, 1) gives 0 degrees, and (1, 0) gives
  // -90, which turns the arrow to the right.
  _arrow->Object().SetLocalEuler({0, 0, glm::degrees(std::atan2(-way.x, way.y))});
  if (!enableMask) return 0;
  return ShowCutOut(kDrop, _unmaskPosition).Object().GetInChildren<SimpleAnimObject>()->TimeDuration();
}

void DragMatchableDisplay::OnGameEvent(const GameEvent& event) {
  switch (event.EventType) {
    case GameEvent::Type::MatchablePickedUp:
      ShowDialog(false);
      [[fallthrough]];
    case GameEvent::Type::CancelMove:
      if (enableMask) MarkMove();
      break;
    case GameEvent::Type::MatchableDropped:
      OnDropped();
      break;
    default:
      break;
  }
}

void DragMatchableDisplay::OnDropped() {
  if (auto* hand = Hints().Hand()) hand->Stop();
  _arrow->Object().SetActive(false);
  if (CountDrop()) return Complete();
  // Clears the move just taught before Begin reads the cached hint again.
  Hints().ResetCachedHint();
  Begin();
}

}  // namespace shelfwise
