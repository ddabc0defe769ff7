/*
 * Ties a tab's button to its menu and makes the first selection.
 */
#include "widgets/tabs/tab_page.h"

namespace shelfwise {

void TabPage::Init(int index, Callback<void(int)> activateTab) {
  buttonSwitch->IdTab = index;
  buttonSwitch->OnClick.Subscribe(std::move(activateTab));
  if (!isSelectOnInit) return;
  buttonSwitch->SetActive(true);
  // Raised directly, not through `OnClickTab`, so no banner is hidden.
  buttonSwitch->OnClick.Raise(index);
}

}  // namespace shelfwise
