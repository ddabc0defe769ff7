/// Spends a powerup and runs it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace shelfwise {

class PowerupBase;
class PowerupUseButton;

class PowerupManager : public Component {
 public:
  /// One for each id.
  std::vector<Ref<PowerupBase>> powerups;
  /// Those of the bar and those of the booster popup.
  std::vector<Ref<PowerupUseButton>> powerupUseButtons;

  /// Null outside a stage.
  static PowerupManager* Instance();

  /// Takes one from the inventory, without asking how many are owned, and ends when the powerup's `Use` does. An id
  /// that is not in `powerups` is logged and costs nothing.
  Task<> UsePowerup(std::string id);
  /// Whether the latest use has not ended yet. Unlike the busy tokens, this covers the boosters too.
  bool IsAtWork() const { return latestUse.IsRunning(); }
  /// Null when the id has no button.
  PowerupUseButton* GetPowerupUseButton(std::string_view id) const;

 protected:
  void Awake() override;

 private:
  TaskHandle latestUse;
};

}  // namespace shelfwise
