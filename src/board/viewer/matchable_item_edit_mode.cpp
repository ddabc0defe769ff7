#include "board/viewer/matchable_item_edit_mode.h"

#include "board/viewer/stage_maker_event.h"
#include "engine/scene_object.h"

namespace shelfwise {

void MatchableItemEditMode::OnFingerSelect(SelectByFinger& /*selection*/) {
  AnnouncePickUp();
  ToggleHintAnim(true);  // Shows which good waits for its partner.
  Log::Info("{} select", Object().Name());
  StageMakerEvent::Trigger(*this, StageMakerEvent::EventTypeEnum::SelectMatchItem);
}

void MatchableItemEditMode::OnFingerRelease(SelectByFinger& selection) {
  MatchableItemBase::OnFingerRelease(selection);
  ToggleHintAnim(false);
  Log::Info("{} release", Object().Name());
  StageMakerEvent::Trigger(*this, StageMakerEvent::EventTypeEnum::DeselectMatchItem);
}

void MatchableItemEditMode::ToggleDarken(bool darken, bool instantly) {
  if (!darken) MatchableItemBase::ToggleDarken(false, instantly);
}

Task<> MatchableItemEditMode::SwapItem(std::string newItemId) {
  // A swap ends where it began, so it must begin in the slot.
  swap.Cancel();
  tween::KillAll(Object());
  MoveToShelf(Shelf(), PositionId(), RowId());
  swap = MatchableItemBase::SwapItem(std::move(newItemId));
  return swap;
}

}  // namespace shelfwise
