/// Brings the background camera back when a main screen's own camera goes.
#pragma once

#include "engine/component.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/manager_object.h"

namespace shelfwise {

class ActivateManagerCameraOnDestroy : public Component {
 protected:
  void OnDestroy() override { Manager::Object().ToggleBackgroundCamera(true); }
};

}  // namespace shelfwise
