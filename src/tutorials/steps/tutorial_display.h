/// The base of the displays: how one closes, and what happens when it is destroyed before that.
#pragma once

#include "engine/component.h"
#include "tutorials/steps/i_tutorial_display.h"

namespace shelfwise {

class TutorialDisplay : public Component, public ITutorialDisplay {
 public:
  bool destroyOnDone = true;

  Signal<>& OnComplete() override { return onComplete; }
  SceneObject& GetTransform() const override { return Object(); }
  void OnDisplayClicked(bool callbackToStep) override;

 protected:
  /// Lets the next tutorial show when this one was cut short. An override calls this too.
  void OnDestroy() override;

  Signal<> onComplete;
  bool isUnexpectedDestroy = true;
};

}  // namespace shelfwise
