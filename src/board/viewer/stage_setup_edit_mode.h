/// The stage viewer's board: any two goods that are selected one after the other exchange their ids.
#pragma once

#include "board/setup/stage_setup.h"

namespace shelfwise {

class SelectByFinger;
class Selectable;
struct StageMakerEvent;

class StageSetupEditMode : public StageSetup {
 public:
  Template _shelfTemplate;
  Ref<SelectByFinger> _selectByFinger;
  /// At the end of `Setup`.
  Signal<const StageData&> onStageLoaded;

  /// Null outside the viewer.
  static StageSetupEditMode* EditModeInstance();
  static bool IsEditMode() { return EditModeInstance() != nullptr; }

  void Setup(const StageData& stage) override;

  /// For goods that do not announce their selection by a `StageMakerEvent`.
  void OnItemSelected(Selectable& selectable);
  void SelectItem(Selectable& selectable, MatchableItemBase& item);
  /// Waits a frame, to let the selection that asked for it finish.
  Task<> Deselect(Ref<Selectable> selectable);
  void OnItemDeselected();

 protected:
  Template LoadShelfTemplate(ShelfData::ShelfType /*type*/) const override { return _shelfTemplate; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnStageMakerEvent(const StageMakerEvent& event);

  Ref<MatchableItemBase> _currentItem;
};

}  // namespace shelfwise
