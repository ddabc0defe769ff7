/// The player's switch for notifications. The choice is stored; the game sends none yet.
#pragma once

#include "widgets/settings/preference_toggle.h"

namespace shelfwise {

class NoticeToggle : public PreferenceToggle {
 public:
  static constexpr auto NoticeSetting = "NoticeSetting";

  NoticeToggle() : PreferenceToggle(NoticeSetting) {}

  void SetVibrateValue(bool on) { Store(on); }

 protected:
  void OnValueChanged(bool on) override { SetVibrateValue(on); }
};

}  // namespace shelfwise
