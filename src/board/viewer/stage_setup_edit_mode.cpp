/*
 * Turns two selections in a row into an exchange of ids. A touched good announces itself by a
 * `StageMakerEvent`, other goods come through `OnItemSelected`, and both ways end in `SelectItem`.
 * `_currentItem` remembers the first good until `Deselect` clears it a frame after the second.
 */
#include "board/viewer/stage_setup_edit_mode.h"

#include "board/viewer/stage_maker_event.h"
#include "engine/touch/select_by_finger.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<StageSetupEditMode>> editModeInstance;

}  // namespace

StageSetupEditMode* StageSetupEditMode::EditModeInstance() { return editModeInstance->Get(); }

void StageSetupEditMode::Start() {
  EventBus::AddListener<StageMakerEvent>(this, &StageSetupEditMode::OnStageMakerEvent);
  *editModeInstance = this;
}

void StageSetupEditMode::OnDestroy() {
  StageSetup::OnDestroy();
  EventBus::RemoveListener<StageMakerEvent>(this);
}

void StageSetupEditMode::Setup(const StageData& stage) {
  StageSetup::Setup(stage);
  onStageLoaded.Raise(stage);
}

void StageSetupEditMode::OnStageMakerEvent(const StageMakerEvent& event) {
  // The first good is released just before the second is selected, so a release must not make this forget it.
  if (event.EventType != StageMakerEvent::EventTypeEnum::SelectMatchItem) return;
  SelectItem(*event.MatchableItem->selectable, *event.MatchableItem);
}

void StageSetupEditMode::OnItemSelected(Selectable& selectable) {
  auto* item = selectable.Object().Get<MatchableItemBase>();
  if (!item) return;
  Log::Info("selected {}", item->ToString());
  SelectItem(selectable, *item);
}

void StageSetupEditMode::SelectItem(Selectable& selectable, MatchableItemBase& item) {
  if (!_currentItem) {
    _currentItem = item;
    return;
  }
  // The same good selected twice is not swapped, but the selection is still dropped. Otherwise
  // goods with ids a and b become b and a, each staying in its slot.
  if (_currentItem != &item) {
    const std::string firstId = _currentItem->GetId();  // A swap changes the id at once.
    _currentItem->SwapItem(item.GetId());
    item.SwapItem(firstId);
  }
  Deselect(selectable);
}

Task<> StageSetupEditMode::Deselect(Ref<Selectable> selectable) {
  co_await NextFrame();
  _selectByFinger->DeselectAll();
  // Tested after the wait, since the object may have gone during that frame.
  if (selectable) selectable->Deselect();
  OnItemDeselected();
}

void StageSetupEditMode::OnItemDeselected() {
  Log::Info("deselected");
  _currentItem = nullptr;
}

}  // namespace shelfwise
