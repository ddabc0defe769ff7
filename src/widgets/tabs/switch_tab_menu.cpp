/*
 * Gives each tab its index and answers a click by setting every tab anew.
 */
#include "widgets/tabs/switch_tab_menu.h"

namespace shelfwise {

void SwitchTabMenu::Tab::SetActive(bool active) {
  buttonSwitch->SetActive(active);
  for (const Ref<SceneObject>& page : activateObjects) page->SetActive(active);
  Announce(active);
}

void SwitchTabMenu::ActivateTab(int index) {
  // An index that no tab has leaves them all inactive.
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i].SetActive(i == index);
}

void SwitchTabMenu::Start() {
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i].Init(i, {this, &SwitchTabMenu::ActivateTab});
}

}  // namespace shelfwise
