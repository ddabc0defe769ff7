/// Presents each powerup, once, on the stage that unlocks it.
#pragma once

#include <deque>
#include <string>

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/template.h"

namespace shelfwise {

class PowerupUnlocker : public Component {
 public:
  /// Blocks touches while dialogs run.
  Ref<SceneObject> shield;
  Template dialogTemplate;

  /// Shows the stage's dialogs one after another, and answers whether it has any. `onUnlockCompleted` runs when the
  /// last has closed; at once when there is none.
  bool CheckUnlockPowerup(int stageID, Callback<> onUnlockCompleted);

 private:
  void CheckShowNextPowerupUnlock();
  void OnDialogConfirmed(const std::string& powerupId);
  void Close();

  /// The ids of the powerups still to be presented.
  std::deque<std::string> _unlockQueue;
  Callback<> _onUnlockCompleted;
};

}  // namespace shelfwise
