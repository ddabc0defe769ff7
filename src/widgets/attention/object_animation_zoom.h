/// Attention animations that swell and shrink.
#pragma once

#include "widgets/attention/object_animation_base.h"

namespace shelfwise {

// Beats between the stored start scale and that scale times the intensity. The derived kinds
// choose only the numbers.
class ObjectAnimationZoom : public ObjectAnimationBase {
 public:
  ObjectAnimationSetting zoomSetting;

 protected:
  // Protected, so that only a derived kind can be created. The duration is that of half a beat.
  ObjectAnimationZoom(ObjectAnimationSetting setting, int beats) : zoomSetting(setting), beats(beats) {}

  void Initialized() override;
  Tween GetTweenerAnimation() override;
  void SetupStart() override;

 private:
  int beats;
  // A placeholder until `Initialized` reads the object's real scale.
  Vec3 startScale{1};
};

/// Three quick, small beats.
class ObjectAnimationFlutter : public ObjectAnimationZoom {
 public:
  // Six half beats of 0.125 seconds make 0.75 seconds.
  ObjectAnimationFlutter() : ObjectAnimationZoom({.intensity = 1.15F, .duration = 0.125F}, 3) {}
};

/// One large beat.
class ObjectAnimationHotTag : public ObjectAnimationZoom {
 public:
  // Two half beats of 0.175 seconds make 0.35 seconds.
  ObjectAnimationHotTag() : ObjectAnimationZoom({.intensity = 1.5F, .duration = 0.175F}, 1) {}
};

}  // namespace shelfwise
