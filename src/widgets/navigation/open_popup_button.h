/// Operations that open a popup, for buttons to be bound to.
#pragma once

#include <any>
#include <string>

#include "engine/component.h"

namespace shelfwise {

class OpenPopupButton : public Component {
 public:
  void OpenPopup(const std::string& sceneName, std::any data = {});
  void OpenShopPopup();
  /// Getting a life there only closes the popup: it starts no stage.
  void OpenLifePopup();
};

}  // namespace shelfwise
