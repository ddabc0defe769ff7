/*
 * Shows a tab button as active or inactive and reports its clicks, which alone change no look:
 * that waits until `SetActive` is called.
 */
#include "widgets/tabs/button_switch_tab.h"

#include "ads/facade/ads_utils.h"
#include "engine/scene_object.h"
#include "toolkit/animation/simple_anim_base.h"

namespace shelfwise {
namespace {

constexpr float kActiveIconScale = 1.25F;
constexpr float kIconSeconds = 0.25F;

}  // namespace

void ButtonSwitchTab::SetActive(bool active) {
  // `_activate` starts empty, so the first call goes through even when it asks for inactive.
  if (_activate == active) return;
  _activate = active;
  if (enableBackground) enableBackground->SetActive(active);
  if (disableBackground) disableBackground->SetActive(!active);
  if (icon) tween::Scale(*icon, active ? kActiveIconScale : 1, kIconSeconds);
  if (!active) return;
  for (const Ref<SimpleAnimBase>& anim : anims) anim->Show();
}

void ButtonSwitchTab::OnClickTab() {
  AdsUtils::HideBanner();
  OnClick.Raise(IdTab);
}

}  // namespace shelfwise
