/// The plainest display: the tutorial's text, and a button that completes it.
#pragma once

#include "tutorials/steps/tutorial_data.h"
#include "tutorials/steps/tutorial_display.h"

namespace shelfwise {

class Button;
class Text;

class TextDisplay : public TutorialDisplay {
 public:
  /// Either may be empty.
  Ref<Text> textDialog;
  Ref<Button> dialogueButton;

  void Setup(const TutorialData& data, SceneObject* stepObject) override;
  void SetParent(SceneObject* parent) { Object().SetParent(parent); }

 protected:
  void Start() override;

  TutorialData tutorialData;
};

}  // namespace shelfwise
