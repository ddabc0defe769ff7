/// Makes the object's slider set the volume of the effects, the music or both. It does not save them.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class AudioSetting : public Component {
 public:
  bool isControlSfx = false;
  bool isControlBgm = false;

 protected:
  void Awake() override;
};

}  // namespace shelfwise
