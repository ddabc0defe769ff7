/// What every tab of a menu is made of.
#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "widgets/tabs/button_switch_tab.h"

namespace shelfwise {

struct TabPage {
  bool isSelectOnInit = false;
  Ref<ButtonSwitchTab> buttonSwitch;
  /// Active only while the tab is.
  std::vector<Ref<SceneObject>> activateObjects;
  Signal<> onShowTabEvent;
  Signal<> onHideTabEvent;

  /// For the menu: a click of the button calls `activateTab` with `index`, as does being selected at first.
  void Init(int index, Callback<void(int)> activateTab);

 protected:
  void Announce(bool active) const { (active ? onShowTabEvent : onHideTabEvent).Raise(); }
};

}  // namespace shelfwise
