/*
 * Gives a piece its scale animation and returns the object through which it is shown and hidden.
 */
#include "widgets/reveal/pop_in.h"

#include "toolkit/animation/simple_anim_scale.h"

namespace shelfwise {
namespace {

constexpr float kShowSeconds = 0.3F;
constexpr float kHideSeconds = 0.18F;

}  // namespace

SimpleAnimObject& AddPopIn(ui::Node piece, PopIn start) {
  auto& scale = piece->Add<SimpleAnimScale>();
  // Two settings tell the three starts apart: `WhenActivated` has a trigger and starts hidden,
  // `WhenAsked` only starts hidden, and `AlreadyShown` has neither.
  scale.triggerAnim = start == PopIn::WhenActivated ? TimeTriggerAnim::OnEnable : TimeTriggerAnim::NotSet;
  scale.hideOnAwake = start != PopIn::AlreadyShown;
  scale.ignoreTimeScale = true;
  scale.timeDuration = kShowSeconds;
  scale.hideAnimDuration = kHideSeconds;
  scale.showEase = Ease::OutBack;
  scale.hideEase = Ease::InQuad;
  return piece->Add<SimpleAnimObject>();
}

}  // namespace shelfwise
