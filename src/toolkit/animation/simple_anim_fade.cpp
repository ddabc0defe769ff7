/*
 * Lets the tween base drive an opacity group, with `x` of each vector as the alpha.
 */
#include "toolkit/animation/simple_anim_fade.h"

#include "engine/interface/opacity_group.h"

namespace shelfwise {

void SimpleAnimFade::Initialize() { group = Object().GetOrAdd<OpacityGroup>(); }

void SimpleAnimFade::PlayHide(Callback<> onEnd, bool immediately) {
  // The base hides from the current value, so without this jump a half-faded object would start
  // its hide from there.
  SetValue(ShownValue());
  SimpleAnimTween::PlayHide(std::move(onEnd), immediately);
}

Vec3 SimpleAnimFade::Value() const { return Vec3(group->Alpha()); }
void SimpleAnimFade::SetValue(Vec3 value) { group->SetAlpha(value.x); }

}  // namespace shelfwise
