/// Shows and hides an object by its scale, the same on every axis.
#pragma once

#include "engine/scene_object.h"
#include "toolkit/animation/simple_anim_tween.h"

namespace shelfwise {

class SimpleAnimScale : public SimpleAnimTween {
 public:
  float scaleStart = 0;
  float scaleEnd = 1;

 protected:
  /// Unlike the other kinds, an immediate show calls back before it sets the scale.
  void PlayShow(Callback<> onEnd, bool immediately) override {
    if (!immediately) return SimpleAnimTween::PlayShow(std::move(onEnd), false);
    onEnd();
    SetValue(ShownValue());
  }

  Vec3 Value() const override { return Object().LocalScale(); }
  void SetValue(Vec3 value) override { Object().SetLocalScale(value); }
  Vec3 HiddenValue() const override { return Vec3(scaleStart); }
  Vec3 ShownValue() const override { return Vec3(scaleEnd); }
};

}  // namespace shelfwise
