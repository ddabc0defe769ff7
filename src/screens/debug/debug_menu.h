/// What the buttons of the testers' menu do.
#pragma once

#include "engine/component.h"

namespace shelfwise {

struct PowerupData;

class DebugMenu : public Component {
 public:
  enum class AntiAliasOption { None, Msaa2x, Msaa4x, Fxaa };

  void GivePowerup(const PowerupData& powerup);
  /// One of each but the time booster.
  void GivePowerups();
  void GiveMoney(int amount);

  /// These four do nothing outside a stage, nor the last two in a stage without that limit.
  void Win();
  void Lose();
  void LoseOutOfMove();
  void LoseOutOfTime();

  /// These two flip the `BoardDebugSwitches`.
  void ToggleEasyCombo();
  void ToggleSelectableColor();

  void DeleteCloudSaves();
  void ShowSaveSelect();
  /// As an error, which no log filter hides.
  void LogFirebaseInstallationId();

  /// These two step to the next setting, and start over after the last.
  void ToggleQualityLevel();
  void ToggleAntiAlias();
  /// Does nothing: the renderer has no such filter.
  void ToggleFxaa(bool /*on*/) {}
};

}  // namespace shelfwise
