/// Keeps an object for one festival only.
#pragma once

#include "engine/scene_object.h"
#include "widgets/festival/festival_event_trigger.h"

namespace shelfwise {

class FestivalSwitchActive : public Component {
 public:
  /// Left empty, its own.
  Ref<SceneObject> _targetObject;
  FestivalType _festival = FestivalType::Normal;

 protected:
  void Start() override {
    SceneObject& target = _targetObject ? *_targetObject : Object();
    target.SetActive(FestivalEventTrigger::GetCurrentFestival() == _festival);
  }
};

}  // namespace shelfwise
