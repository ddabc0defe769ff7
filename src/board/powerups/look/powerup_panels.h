/// The layouts of the powerup bar, the booster popup and the unlock dialogs.
#pragma once

namespace shelfwise {

class PowerupManager;
class PowerupUnlocker;
class SceneObject;
class StartupPowerup;

/// These two enter their buttons in the manager's list.
SceneObject& AddPowerupBar(SceneObject& safeArea, PowerupManager& manager);
StartupPowerup& AddBoosterPopup(SceneObject& parent, PowerupManager& manager);

PowerupUnlocker& AddPowerupUnlocker(SceneObject& parent);

}  // namespace shelfwise
