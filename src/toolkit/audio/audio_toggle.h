/// Makes the object's toggle switch the effects, the music or both on and off.
#pragma once

#include "engine/component.h"

namespace shelfwise {

/// On waking it sets the toggle to the player's setting, which the toggle's other listeners hear as a change.
class AudioToggle : public Component {
 public:
  bool isControlSfx = false;
  bool isControlBgm = false;
  bool saveOnChangeValue = true;

 protected:
  void Awake() override;

 private:
  void SwitchSfx(bool on);
  void SwitchBgm(bool on);
};

}  // namespace shelfwise
