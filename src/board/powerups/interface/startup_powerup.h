/// The booster popup, on which the player picks the powerups that a stage starts with.
#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/component.h"

namespace shelfwise {

class SimpleAnimObject;
class StartupPowerupToggle;

/// Its object starts inactive.
class StartupPowerup : public Component {
 public:
  /// In the order in which they are used.
  std::vector<Ref<StartupPowerupToggle>> powerupToggles;
  Ref<SimpleAnimObject> anim;
  /// Fades with the card, but keeps touches off the board until the stage starts.
  Ref<SimpleAnimObject> dimming;
  /// The button named "Confirm".
  Ref<SceneObject> playButton;

  void Show();
  /// Calls back when the popup has appeared; at once when it already has.
  void CheckShowAnimComplete(Callback<> callback);
  /// Uses the chosen powerups one after another, then starts the stage. Only the first call counts.
  void Confirm();
  bool IsClosing() const { return closing; }

 private:
  void OnShowAnimCompleted();
  Task<> UseBoostersAndStart();

  std::vector<Callback<>> _onShowAnimCompleted;
  bool closing = false;
  bool _showAnimCompleted = false;
};

}  // namespace shelfwise
