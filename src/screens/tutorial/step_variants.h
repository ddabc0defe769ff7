/// Tutorial steps that place their display differently.
#pragma once

#include "tutorials/steps/tutorial_step.h"

namespace shelfwise {

/// Shows a display that already stands in the scene, or else one made from the tutorial's template.
class CustomTutorialStep : public TutorialStep {
 public:
  Ref<SceneObject> liveDisplay;

 protected:
  ITutorialDisplay& CreateDisplay() override;
};

/// Puts its display under a mask.
class TutorialStepEx : public TutorialStep {
 public:
  Ref<SceneObject> maskGroup;

 protected:
  ITutorialDisplay& CreateDisplay() override;
};

}  // namespace shelfwise
