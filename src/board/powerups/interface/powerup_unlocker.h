/// Presents each powerup, once, on the stage that unlocks it.
#pragma once

#include <deque>

#include "board/powerups/interface/dialog_unlock_powerup.h"
#include "engine/callback.h"
#include "engine/component.h"
#include "engine/template.h"

namespace shelfwise {

class PowerupUseButton;

class PowerupUnlocker : public Component {
 public:
  /// Blocks touches while dialogs run.
  Ref<SceneObject> shield;
  /// Of a `DialogUnlockPowerup`.
  Template dialogTemplate;

  /// Shows the stage's dialogs one after another, and answers whether it has any. `onUnlockCompleted` runs when the
  /// last has closed; at once when there is none.
  bool CheckUnlockPowerup(int stageID, Callback<> onUnlockCompleted);

 private:
  DialogUnlockPowerup::Context CreatePowerupUnlockContext(const PowerupUseButton& button);
  void CheckShowNextPowerupUnlock();
  void Close();

  std::deque<DialogUnlockPowerup::Context> _unlockPowerupContextsQueue;
  Callback<> _onUnlockCompleted;
};

}  // namespace shelfwise
