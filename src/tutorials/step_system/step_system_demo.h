/// Tries the steps out in a scene: a spotlight on one world object, and a hand from it to another.
#pragma once

#include "engine/scene_object.h"

namespace shelfwise {

class StepSystemDemo : public Component {
 public:
  Ref<SceneObject> firstTarget;
  Ref<SceneObject> secondTarget;

  void StartSteps();
  void RestartSteps();
  void StopAll();
  void KillAll();
};

}  // namespace shelfwise
