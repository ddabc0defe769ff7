/// Asks for a yes or no. With no text in its data it warns that leaving the stage costs a life.
#pragma once

#include "screens/popups/popup_controller.h"

namespace shelfwise {

class PopupQuitConfirmController : public PopupController {
 public:
  static constexpr char POPUPQUITCONFIRM_SCENE_NAME[] = "PopupQuitConfirm";

  /// The picture of the lost life, which goes with the scene's own words only.
  Ref<SceneObject> lifeWarning;

  std::string SceneName() const override { return POPUPQUITCONFIRM_SCENE_NAME; }
  void OnActive(const std::any& data) override;
};

}  // namespace shelfwise
