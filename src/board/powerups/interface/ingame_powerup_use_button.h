/// A powerup on the board's bar, which a tap uses.
#pragma once

#include "board/powerups/interface/powerup_use_button.h"

namespace shelfwise {

class IngamePowerupUseButton : public PowerupUseButton {
 public:
  void OnClick();
};

}  // namespace shelfwise
