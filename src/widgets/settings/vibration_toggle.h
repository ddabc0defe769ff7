/// The player's switch for vibration, which answers with a thump when it is turned on.
#pragma once

#include "widgets/settings/preference_toggle.h"

namespace shelfwise {

class VibrationToggle : public PreferenceToggle {
 public:
  bool saveOnChangeValue = true;

  VibrationToggle();

  void SetVibrateValue(bool on);

 protected:
  void Start() override;
  void OnValueChanged(bool on) override { SetVibrateValue(on); }
};

}  // namespace shelfwise
