/// A booster's icon, which springs up in the middle of the screen and then flies to the counter that it improves.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace shelfwise {

class OpacityGroup;

/// It plays when its object is switched on, and takes a little under a second.
class BoosterFlourish : public Component {
 public:
  /// The rays and the words, which fade as the icon leaves.
  Ref<OpacityGroup> fanfare;
  /// Optional.
  Ref<SceneObject> counter;
  /// In the counter's own space.
  Vec2 landingPoint{0};
  float landingScale = 0.25F;
  /// It becomes the counter's child, to move and fade with it.
  bool staysOnCounter = false;

 protected:
  void OnEnable() override;

 private:
  Task<> Play();
};

}  // namespace shelfwise
