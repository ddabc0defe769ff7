/// Shows and hides an object and its children by their opacity.
#pragma once

#include "toolkit/animation/simple_anim_tween.h"

namespace shelfwise {

class OpacityGroup;

/// Adds an opacity group to an object that has none. A hide starts from `opacityEnd` and lasts `timeDuration`.
class SimpleAnimFade : public SimpleAnimTween {
 public:
  float opacityStart = 0;
  float opacityEnd = 1;

 protected:
  void Initialize() override;
  void PlayHide(Callback<> onEnd, bool immediately) override;

  Vec3 Value() const override;
  void SetValue(Vec3 value) override;
  Vec3 HiddenValue() const override { return Vec3(opacityStart); }
  Vec3 ShownValue() const override { return Vec3(opacityEnd); }
  float HideSeconds() const override { return NeverInstant(timeDuration); }

 private:
  Ref<OpacityGroup> group;
};

}  // namespace shelfwise
