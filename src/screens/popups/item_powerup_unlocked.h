/// The received-items popup under a name of its own, for presenting a powerup outside a stage.
#pragma once

#include "screens/popups/item_received_controller.h"

namespace shelfwise {

class ItemPowerupUnlocked : public ItemReceivedController {
 public:
  static constexpr char ITEMPOWERUPUNLOCKED_SCENE_NAME[] = "ItemPowerupUnlocked";

  std::string SceneName() const override { return ITEMPOWERUPUNLOCKED_SCENE_NAME; }
};

}  // namespace shelfwise
