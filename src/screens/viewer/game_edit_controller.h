/// The stage viewer: a testers' screen that shows any stage's board without playing it. It saves nothing.
#pragma once

#include <optional>

#include "screens/gameplay/game_sort_controller.h"

namespace shelfwise {

class StageSetupEditMode;
class TextField;

/// Its data is a `GameSortController::Context`; with none, or with a number that has no stage, the board is empty.
class GameEditController : public Controller {
 public:
  static constexpr char GAMEEDIT_SCENE_NAME[] = "GameEdit";

  Ref<StageSetupEditMode> stageSetup;
  Ref<TextField> stageIdInput;

  /// The viewer that was activated last, or null.
  static GameEditController* Instance();
  /// Gets the number of each stage that is shown or played from here.
  static Callback<void(int)>& OnLoadStage();

  std::string SceneName() const override { return GAMEEDIT_SCENE_NAME; }
  void OnActive(const std::any& data) override;

  void OnStageLoaded(const StageData& stage);
  /// These two do nothing with a text that is no whole number.
  void OnStageIdSubmit(const std::string& text);
  void Play();

 private:
  void ShowStage(int stageNumber);
};

}  // namespace shelfwise
