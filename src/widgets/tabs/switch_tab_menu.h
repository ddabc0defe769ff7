/// A menu of tabs whose pages switch at once.
#pragma once

#include <vector>

#include "widgets/tabs/tab_page.h"

namespace shelfwise {

class SwitchTabMenu : public Component {
 public:
  struct Tab : TabPage {
    void SetActive(bool active);
  };

  std::vector<Tab> tabs;

  void ActivateTab(int index);

 protected:
  void Start() override;
};

}  // namespace shelfwise
