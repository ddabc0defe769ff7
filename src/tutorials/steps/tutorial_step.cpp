/*
 * Runs one tutorial in a scene, from the check at start to the hand-over to the next step. Init
 * asks TutorialManager for leave, makes the display and subscribes CompleteStep to it. Completion
 * comes from the display's signal or from game code through CompleteStepAndClearDisplay, and both
 * end in CompleteStep.
 */
#include "tutorials/steps/tutorial_step.h"

#include "tutorials/steps/scriptable_tutorial_data.h"
#include "tutorials/steps/tutorial_manager.h"

namespace shelfwise {

const TutorialData& TutorialStep::GetData() const { return scriptableData ? scriptableData->tutorialData : data; }

ITutorialDisplay* TutorialStep::GetTutorialDisplay() const {
  return displayObject ? displayObject->Get<ITutorialDisplay>() : nullptr;
}

void TutorialStep::OnValidate() {
  if (scriptableData) scriptableData->Validate();
}

void TutorialStep::Start() {
  // A tutorial that was seen earlier only marks the step done: onComplete is not raised and
  // nextStep is not started.
  if (!isDone && TutorialManager::HasSeenTutorial(GetData())) {
    isDone = true;
    if (deactivateOnDone) Object().SetActive(false);
  } else if (checkOnStart) {
    Init();
  }
}

ITutorialDisplay& TutorialStep::CreateDisplay() {
  return GetData().displayObject.Instantiate<ITutorialDisplay>(displayContainer ? displayContainer.Get() : &Object());
}

void TutorialStep::Init() {
  // A refusal changes nothing in the step, so Init can be called again later.
  if (isDone || !TutorialManager::CanShowTutorial(GetData())) return;
  ITutorialDisplay& display = CreateDisplay();
  displayObject = display.GetTransform();
  TutorialManager::OnShowTutorial(GetData(), display);
  display.Setup(GetData(), &Object());
  display.OnComplete().Subscribe(this, &TutorialStep::CompleteStep);
  onBegin.Raise();
  initialized = true;
}

void TutorialStep::CompleteStep() {
  // One completion finishes this step even when repeatTimes is 3 and the manager has counted 1;
  // Init then does nothing until SetIsDone(false).
  isDone = true;
  TutorialManager::CompleteTutorial(GetData());
  onComplete.Raise();
  // Comes after CompleteTutorial, which ends this showing; while it lasted, CanShowTutorial would
  // refuse the next step.
  if (nextStep) nextStep->Init();
}

void TutorialStep::CompleteStepAndClearDisplay() {
  if (isDone) return;
  if (!initialized) return Log::Error("Step {} need to be initialized first before completing", Object().Name());
  // Passes false because true would raise OnComplete and run CompleteStep here as well as below. A
  // display that is already gone does not prevent completion.
  if (ITutorialDisplay* display = GetTutorialDisplay()) display->OnDisplayClicked(false);
  CompleteStep();
}

}  // namespace shelfwise
