/// The player's switch for the hints that show while the board rests.
#pragma once

#include "widgets/settings/preference_toggle.h"

namespace shelfwise {

class HintToggle : public PreferenceToggle {
 public:
  static constexpr auto HintSetting = "HintSetting";

  HintToggle() : PreferenceToggle(HintSetting) {}

  static bool HintEnabled() { return IsOn(HintSetting); }
  void SetValueValue(bool on) { Store(on); }

 protected:
  void OnValueChanged(bool on) override { SetValueValue(on); }
};

}  // namespace shelfwise
