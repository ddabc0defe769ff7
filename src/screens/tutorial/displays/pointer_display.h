/// A text and a hand that point at one control. Using the control ends it, and so does the dialog's own button.
#pragma once

#include "tutorials/steps/text_display.h"

namespace shelfwise {

class ControlMarker;
class RectTransform;

class PointerDisplay : public TextDisplay {
 public:
  /// Put around the step's target.
  Ref<ControlMarker> marker;
  /// Shown only when the target is a button.
  Ref<SceneObject> hand;
  /// Kept beside the marker, below it where there is room.
  Ref<RectTransform> dialogBox;

  void Setup(const TutorialData& data, SceneObject* stepObject) override;

 protected:
  void Update() override;
};

}  // namespace shelfwise
