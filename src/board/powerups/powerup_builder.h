/// Assembles the powerups of the gameplay scene.
#pragma once

namespace shelfwise {

class GameSortManager;
class PowerupManager;
class PowerupUnlocker;
class SceneObject;
class StartupPowerup;

struct PowerupParts {
  PowerupManager& manager;
  /// The bar with the wand, the shuffle and the clone.
  SceneObject& bar;
  StartupPowerup& boosterPopup;
  PowerupUnlocker& unlocker;
};

/// Adds the seven powerups below `root`, which must stand at the world's origin, and the bar to `safeArea`. The booster
/// popup and the unlock dialogs get canvases of their own. Gives the board the popup and its slot for revives.
/// Wire the clock and the coin counter first: boosters fly to them.
PowerupParts BuildPowerups(SceneObject& root, GameSortManager& board, SceneObject& safeArea);

}  // namespace shelfwise
