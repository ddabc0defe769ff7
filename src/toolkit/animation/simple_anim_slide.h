/// Shows and hides an object by moving it between two places.
#pragma once

#include "toolkit/animation/simple_anim_tween.h"

namespace shelfwise {

class RectTransform;

/// The places are anchored positions, or local positions for an object with no layout rectangle.
class SimpleAnimSlide : public SimpleAnimTween {
 public:
  Vec2 posStart{0};
  Vec2 posEnd{0};

 protected:
  void Initialize() override;

  Vec3 Value() const override;
  void SetValue(Vec3 value) override;
  Vec3 HiddenValue() const override { return {posStart, 0}; }
  Vec3 ShownValue() const override { return {posEnd, 0}; }
  float HideSeconds() const override { return NeverInstant(HideAnimDuration()); }

 private:
  Ref<RectTransform> rect;
};

}  // namespace shelfwise
