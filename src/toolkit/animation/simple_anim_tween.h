/// The base of the animations that tween one property between a hidden and a shown value.
#pragma once

#include "toolkit/animation/simple_anim_base.h"

namespace shelfwise {

/// A show goes from the hidden value to the shown one, a hide from the current value to the hidden one.
class SimpleAnimTween : public SimpleAnimBase {
 public:
  Tween GetShowTweener() const override { return showTween; }
  Tween GetHideTweener() const override { return hideTween; }

 protected:
  void PlayShow(Callback<> onEnd, bool immediately) override;
  void PlayHide(Callback<> onEnd, bool immediately) override;

  // A property with fewer than three numbers uses the first ones.
  virtual Vec3 Value() const = 0;
  virtual void SetValue(Vec3 value) = 0;
  virtual Vec3 HiddenValue() const = 0;
  virtual Vec3 ShownValue() const = 0;
  /// 0 hides at once.
  virtual float HideSeconds() const { return HideAnimDuration(); }

  /// `seconds`, or a short time in place of one that is not positive.
  static float NeverInstant(float seconds);

 private:
  Tween showTween;
  Tween hideTween;
};

}  // namespace shelfwise
