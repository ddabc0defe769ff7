/*
 * Changes the switch in two ways: `SetIsOn` puts everything in place at once and in silence, while
 * `ChangeValue` animates the parts and raises the signal, but only if the value differs.
 */
#include "widgets/settings/toggle_slide.h"

#include "engine/interface/opacity_group.h"
#include "toolkit/animation/simple_anim_slide.h"

namespace shelfwise {
namespace {

void Play(SimpleAnimBase* anim, bool show) {
  if (anim) show ? anim->Show() : anim->Hide();
}

void SetVisible(const SimpleAnimBase* look, bool visible) {
  // Works through opacity, so the object itself stays active.
  if (look) look->Object().GetOrAdd<OpacityGroup>().SetAlpha(visible ? 1 : 0);
}

}  // namespace

void ToggleSlide::SetIsOn(bool value) {
  isOn = value;
  ForceChangeValue();
}

void ToggleSlide::ChangeValue(bool value) {
  if (value == isOn) return;
  isOn = value;
  Play(enableAnim.Get(), isOn);
  Play(disableAnim.Get(), !isOn);
  // The knob runs the other way round: its show slides it to `posEnd`, the place for off, just as
  // `ForceChangeValue` sets it.
  Play(toggleBtn.Get(), !isOn);
  UpdateKnobChildren();
  onValueChange.Raise(isOn);
}

void ToggleSlide::ForceChangeValue() {
  SetVisible(enableAnim.Get(), isOn);
  SetVisible(disableAnim.Get(), !isOn);
  toggleBtn->Object().SetLocalPosition({isOn ? toggleBtn->posStart : toggleBtn->posEnd, 0});
  UpdateKnobChildren();
}

void ToggleSlide::UpdateKnobChildren() {
  const auto children = toggleBtn->Object().Children();
  // The knob's first child is its look for on, the second for off; either may be absent.
  if (!children.empty()) children[0]->SetActive(isOn);
  if (children.size() > 1) children[1]->SetActive(!isOn);
}

}  // namespace shelfwise
