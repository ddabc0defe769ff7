/// Spends a powerup and runs it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/callback.h"
#include "engine/component.h"

namespace shelfwise {

class PowerupBase;
class PowerupUseButton;
struct PowerupData;

class PowerupManager : public Component {
 public:
  /// One for each id.
  std::vector<Ref<PowerupBase>> powerups;
  /// Those of the bar and those of the booster popup.
  std::vector<Ref<PowerupUseButton>> powerupUseButtons;

  /// Null outside a stage.
  static PowerupManager* Instance();
  /// The powerup's description, or null when it cannot be read, which is logged. The stage then goes without that
  /// powerup: it gets neither a component nor a button.
  static const PowerupData* LoadData(std::string_view id);

  /// Takes one from the inventory, without asking how many are owned, and ends when the powerup's `Use` does, with
  /// whether it acted. Only a use that acts counts in the attempt, and `onActed` runs then, before its goods score; a
  /// refused one has given itself back. An id that is not in `powerups` is logged and costs nothing.
  Task<bool> UsePowerup(std::string id, Callback<> onActed = {});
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
