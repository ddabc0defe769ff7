/// A powerup on the booster popup, which a tap chooses or puts back.
#pragma once

#include "board/powerups/interface/powerup_use_button.h"

namespace shelfwise {

class StartupPowerupToggle : public PowerupUseButton {
 public:
  /// Active while the powerup is chosen.
  Ref<SceneObject> m_Toggle;

  bool IsOn() const;
  void OnClick();
};

}  // namespace shelfwise
