/// The popup that shows items which the player has just been given.
#pragma once

#include "screens/popups/popup_controller.h"
#include "widgets/popups/item_received_display.h"

namespace shelfwise {

class ItemReceivedController : public PopupController {
 public:
  static constexpr char ITEMRECEIVED_SCENE_NAME[] = "ItemReceived";

  struct Context {
    ItemReceivedDisplay::Data ItemReceiveData;
    shelfwise::PopupData PopupData;
  };

  Ref<ItemReceivedDisplay> itemReceivedDisplay;

  std::string SceneName() const override { return ITEMRECEIVED_SCENE_NAME; }
  void OnActive(const std::any& data) override;
};

}  // namespace shelfwise
