/*
 * Shows the tutorial's text and turns a click into OnDisplayClicked(true), which raises OnComplete
 * and so completes the step that subscribed to it.
 */
#include "tutorials/steps/text_display.h"

#include "engine/interface/button.h"
#include "engine/interface/text.h"

namespace shelfwise {

void TextDisplay::Start() {
  if (dialogueButton) dialogueButton->onClick.Subscribe(this, [this] { OnDisplayClicked(true); });
}

void TextDisplay::Setup(const TutorialData& data, SceneObject* /*stepObject*/) {
  tutorialData = data;
  if (textDialog) textDialog->SetText(data.textDialog);
}

}  // namespace shelfwise
