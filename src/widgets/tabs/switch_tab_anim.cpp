/*
 * Switches a tab's button and pages together, letting a page with an animation finish hiding
 * before it is deactivated.
 */
#include "widgets/tabs/switch_tab_anim.h"

#include "toolkit/animation/simple_anim_object.h"

namespace shelfwise {

void SwitchTabAnim::SetActive(bool active) {
  const TabState state = active ? TabState::Active : TabState::Inactive;
  // `NotSet` equals neither state, so the first call does its work.
  if (_tabState == state) return;
  buttonSwitch->SetActive(active);
  // Set before the pages are toggled, because the end of a hide reads it to see whether its page
  // may still go.
  _hiding = !active;
  for (const Ref<SceneObject>& page : activateObjects) Toggle(*page, active);
  _tabState = state;
  Announce(active);
}

void SwitchTabAnim::Toggle(SceneObject& page, bool active) {
  auto* anim = page.Get<SimpleAnimObject>();
  if (!anim) return page.SetActive(active);
  if (active) {
    page.SetActive(true);
    return anim->Show();
  }
  // The tab may have been chosen again before the hide ends.
  const auto deactivate = [this, hidden = Ref<SceneObject>(page)] {
    if (_hiding && hidden) hidden->SetActive(false);
  };
  anim->Hide(Callback<>(this, deactivate));
}

}  // namespace shelfwise
