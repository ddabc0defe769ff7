/// A tab whose objects come and go with their `SimpleAnimObject`, where they have one.
#pragma once

#include "widgets/tabs/tab_page.h"

namespace shelfwise {

class SwitchTabAnim : public Component, public TabPage {
 public:
  enum class TabState { NotSet = 0, Active = 1, Inactive = 2 };

  /// Does nothing when the tab is in that state already.
  void SetActive(bool active);
  TabState State() const { return _tabState; }

 private:
  void Toggle(SceneObject& page, bool active);

  bool _hiding = false;
  TabState _tabState = TabState::NotSet;
};

}  // namespace shelfwise
