/*
 * Passes a click on one tab to every tab; those already in the wanted state ignore it.
 */
#include "widgets/tabs/switch_tab_menu_anim.h"

namespace shelfwise {

void SwitchTabMenuAnim::ActivateTab(int index) {
  for (int i = 0; i < std::ssize(tabAnims); ++i) tabAnims[i]->SetActive(i == index);
}

void SwitchTabMenuAnim::Awake() {
  for (int i = 0; i < std::ssize(tabAnims); ++i) tabAnims[i]->Init(i, {this, &SwitchTabMenuAnim::ActivateTab});
}

}  // namespace shelfwise
