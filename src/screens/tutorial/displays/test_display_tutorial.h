/// A display for trying out steps: it ends when an object has been dragged and dropped.
#pragma once

#include "tutorials/steps/tutorial_data.h"
#include "tutorials/steps/tutorial_display.h"
#include "widgets/placing/drag_object.h"

namespace shelfwise {

class TestDisplayTutorial : public TutorialDisplay {
 public:
  Ref<DragObject> dragObject;

  void Setup(const TutorialData& data, SceneObject* /*stepObject*/) override { m_Data = data; }

 protected:
  void Start() override { dragObject->OnDropObject.Subscribe(this, &TestDisplayTutorial::OnDisplayClicked); }

 private:
  TutorialData m_Data;
};

}  // namespace shelfwise
