/*
 * Closes a display on request, and tells that apart from being destroyed early by one flag.
 */
#include "tutorials/steps/tutorial_display.h"

#include "tutorials/steps/tutorial_manager.h"

namespace shelfwise {

void TutorialDisplay::OnDisplayClicked(bool callbackToStep) {
  // Cleared first: the raise may start the next tutorial, and OnDestroy would then mark that one
  // as no longer showing.
  isUnexpectedDestroy = false;
  if (callbackToStep) onComplete.Raise();
  if (destroyOnDone) Object().Destroy();
}

void TutorialDisplay::OnDestroy() {
  if (isUnexpectedDestroy) TutorialManager::OnTutorialEndUnexpected();
}

}  // namespace shelfwise
