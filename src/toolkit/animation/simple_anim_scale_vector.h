/// Shows and hides an object by its scale, axis by axis.
#pragma once

#include "engine/scene_object.h"
#include "toolkit/animation/simple_anim_tween.h"

namespace shelfwise {

class SimpleAnimScaleVector : public SimpleAnimTween {
 public:
  Vec3 scaleStart{0};
  Vec3 scaleEnd{1};

 protected:
  Vec3 Value() const override { return Object().LocalScale(); }
  void SetValue(Vec3 value) override { Object().SetLocalScale(value); }
  Vec3 HiddenValue() const override { return scaleStart; }
  Vec3 ShownValue() const override { return scaleEnd; }
};

}  // namespace shelfwise
