/// A scale animation that hides to another scale than it shows from.
#pragma once

#include "toolkit/animation/simple_anim_scale_vector.h"

namespace shelfwise {

class SimpleAnimScaleEx : public SimpleAnimScaleVector {
 public:
  Vec3 scaleHide{0};

 protected:
  /// An immediate show calls back before it sets the scale.
  void PlayShow(Callback<> onEnd, bool immediately) override;
  void PlayHide(Callback<> onEnd, bool immediately) override;
  Vec3 HiddenValue() const override { return hiding ? scaleHide : scaleStart; }

 private:
  bool hiding = false;
};

}  // namespace shelfwise
