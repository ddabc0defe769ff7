/// An attention animation that swells and rocks from side to side.
#pragma once

#include "widgets/attention/object_animation_base.h"

namespace shelfwise {

class ObjectAnimationShaking : public ObjectAnimationBase {
 public:
  ObjectAnimationSetting zoomSetup{.intensity = 1.1F, .duration = 0.125F};
  /// The intensity is in degrees.
  ObjectAnimationSetting shakingSetup{.intensity = 7.5F, .duration = 0.1F};

 protected:
  void Initialized() override;
  Sequence GetSequenceAnimation() override;
  void SetupStart() override;

 private:
  Tween Rock(float side);

  Vec3 startScale{1};
  Vec3 startRotation{0};
};

}  // namespace shelfwise
