/// The overlay that the steps draw on. It lasts for the run.
#pragma once

#include "engine/scene_object.h"

namespace shelfwise {

class CanvasTutorial : public Component {
 public:
  static constexpr const char* kTemplatePath = "TutorialSystem/CanvasTutorial";

  /// The parent of the spotlights' cut-outs.
  Ref<SceneObject> unMaskParent;
  /// The veil that they cut into.
  Ref<SceneObject> unMaskedBackground;

  void ShowUnMaskedBackground() { unMaskedBackground->SetActive(true); }
  void HideUnMaskedBackground() { unMaskedBackground->SetActive(false); }

 protected:
  void Awake() override {
    Object().KeepAcrossScenes();
    HideUnMaskedBackground();
  }
};

}  // namespace shelfwise
