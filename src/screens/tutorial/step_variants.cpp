/*
 * Both steps override where a display comes from or which parent it gets, and answer a display
 * that is ready for the base step to use.
 */
#include "screens/tutorial/step_variants.h"

namespace shelfwise {

ITutorialDisplay& CustomTutorialStep::CreateDisplay() {
  // A live object without an `ITutorialDisplay` also falls back to the template.
  ITutorialDisplay* display = liveDisplay ? liveDisplay->Get<ITutorialDisplay>() : nullptr;
  if (!display) {
    display = &GetData().displayObject.Instantiate<ITutorialDisplay>(&Object());
    if (displayContainer) display->GetTransform().SetParent(displayContainer.Get(), false);
  }
  // A display from the scene may have been left inactive, so both kinds are switched on.
  display->GetTransform().SetActive(true);
  return *display;
}

ITutorialDisplay& TutorialStepEx::CreateDisplay() {
  ITutorialDisplay& display = TutorialStep::CreateDisplay();
  if (maskGroup) display.GetTransform().SetParent(maskGroup.Get(), false);
  return display;
}

}  // namespace shelfwise
