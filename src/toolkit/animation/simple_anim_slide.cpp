/*
 * Moves the object by the anchored position of its layout rectangle, or by its local position when
 * initialization found none.
 */
#include "toolkit/animation/simple_anim_slide.h"

#include "engine/interface/rect_transform.h"

namespace shelfwise {

void SimpleAnimSlide::Initialize() { rect = Object().Get<RectTransform>(); }

Vec3 SimpleAnimSlide::Value() const { return rect ? Vec3(rect->AnchoredPosition(), 0) : Object().LocalPosition(); }

void SimpleAnimSlide::SetValue(Vec3 value) {
  // The target places have a `z` of 0, so without a rectangle the local `z` ends at 0 too.
  rect ? rect->SetAnchoredPosition(value) : Object().SetLocalPosition(value);
}

}  // namespace shelfwise
