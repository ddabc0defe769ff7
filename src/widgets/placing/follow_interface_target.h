/// Moves its object onto another, once, when it starts.
#pragma once

#include "engine/scene_object.h"

namespace shelfwise {

class FollowInterfaceTarget : public Component {
 public:
  Ref<SceneObject> targetPosition;

 protected:
  void Start() override { Object().SetPosition({Vec2(targetPosition->Position()), Object().Position().z}); }
};

}  // namespace shelfwise
