/// One tutorial placed in a scene: it shows the tutorial's display and, when that is done, starts the next step.
#pragma once

#include "tutorials/steps/i_tutorial_display.h"
#include "tutorials/steps/tutorial_data.h"

namespace shelfwise {

struct ScriptableTutorialData;

class TutorialStep : public Component {
 public:
  /// From `Resources`; when set, it is used in place of the step's own data.
  const ScriptableTutorialData* scriptableData = nullptr;
  /// The display's parent; left empty, it is the step's own object.
  Ref<SceneObject> displayContainer;
  Ref<TutorialStep> nextStep;
  /// Whether it tries to show as soon as it starts.
  bool checkOnStart = true;
  /// Deactivates the object of a step that turns out to be already seen when it starts.
  bool deactivateOnDone = false;
  Signal<> onBegin;
  Signal<> onComplete;

  const TutorialData& GetData() const;
  void SetData(TutorialData value) { data = std::move(value); }
  /// Null before `Init` and once the display is destroyed.
  ITutorialDisplay* GetTutorialDisplay() const;
  bool IsDone() const { return isDone; }
  void SetIsDone(bool value) { isDone = value; }
  bool IsInitialized() const { return initialized; }

  /// Shows the tutorial if it may. A step that was refused can be asked again.
  virtual void Init();
  void CompleteStep();
  /// Completes a showing step from game code, and closes its display.
  void CompleteStepAndClearDisplay();

 protected:
  void OnValidate() override;
  void Start() override;

  /// Makes the display from the tutorial's template, under `displayContainer`. A variant may get it otherwise.
  virtual ITutorialDisplay& CreateDisplay();

 private:
  TutorialData data;
  Ref<SceneObject> displayObject;
  bool isDone = false;
  bool initialized = false;
};

}  // namespace shelfwise
