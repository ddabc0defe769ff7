/// Keeps the keys from the game, for something of the system's that covers it.
#pragma once

#include "engine/component.h"

namespace shelfwise {

/// While one is live, `Input::KeyDown` answers false.
class KeyShield : public Component {
 public:
  static bool AnyLive();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace shelfwise
