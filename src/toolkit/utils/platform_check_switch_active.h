/// Hides its object on the listed platforms.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/device.h"

namespace shelfwise {

class PlatformCheckSwitchActive : public Component {
 public:
  std::vector<Platform> deactivePlatforms;
  bool active = true;

 protected:
  void Start() override;
};

}  // namespace shelfwise
