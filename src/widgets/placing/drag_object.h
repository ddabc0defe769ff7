/// Lets a finger drag an object of the world, which needs a `BoxCollider`.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/input.h"

namespace shelfwise {

class DragObject : public Component {
 public:
  /// With true, when the finger lets go.
  Signal<bool> OnDropObject;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnFingerDown(const Finger& finger);
  Vec3 WorldPointUnder(const Finger& finger) const;

  std::optional<int> fingerId;
  Vec3 mOffset{0};
  float mZCoord = 0;
};

}  // namespace shelfwise
