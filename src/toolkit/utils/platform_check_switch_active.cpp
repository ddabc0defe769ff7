/*
 * Looks up the running platform once at start; a match clears the flag and deactivates the whole
 * object, and an empty list changes nothing.
 */
#include "toolkit/utils/platform_check_switch_active.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/service.h"

namespace shelfwise {

void PlatformCheckSwitchActive::Start() {
  const Platform running = Service<Device>().Info().platform;
  if (std::find(deactivePlatforms.begin(), deactivePlatforms.end(), running) == deactivePlatforms.end()) return;
  active = false;
  Object().SetActive(false);
}

}  // namespace shelfwise
