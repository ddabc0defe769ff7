/*
 * Notes the direction before the base class plays, since `HiddenValue` depends on it: a show grows
 * from `scaleStart`, a hide ends at `scaleHide`.
 */
#include "widgets/reveal/simple_anim_scale_ex.h"

namespace shelfwise {

void SimpleAnimScaleEx::PlayShow(Callback<> onEnd, bool immediately) {
  hiding = false;
  if (!immediately) return SimpleAnimScaleVector::PlayShow(std::move(onEnd), false);
  onEnd();
  SetValue(scaleEnd);
}

void SimpleAnimScaleEx::PlayHide(Callback<> onEnd, bool immediately) {
  hiding = true;
  SimpleAnimScaleVector::PlayHide(std::move(onEnd), immediately);
}

}  // namespace shelfwise
