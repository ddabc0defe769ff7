/*
 * Passes popup requests on to the screen manager; the named shortcuts go through OpenPopup and
 * send no data.
 */
#include "widgets/navigation/open_popup_button.h"

#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

void OpenPopupButton::OpenPopup(const std::string& sceneName, std::any data) {
  Manager::Add(sceneName, std::move(data));
}

void OpenPopupButton::OpenShopPopup() { OpenPopup("ShopPopup"); }

void OpenPopupButton::OpenLifePopup() { OpenPopup("PopupOutOfLife"); }

}  // namespace shelfwise
