/// A menu of tabs whose pages are animated in and out.
#pragma once

#include <vector>

#include "widgets/tabs/switch_tab_anim.h"

namespace shelfwise {

/// On waking it activates the tab that has `isSelectOnInit`.
class SwitchTabMenuAnim : public Component {
 public:
  std::vector<Ref<SwitchTabAnim>> tabAnims;

  void ActivateTab(int index);

 protected:
  void Awake() override;
};

}  // namespace shelfwise
