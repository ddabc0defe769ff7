/// Hands a web or mail address to the system.
#pragma once

#include <string>

#include "engine/device.h"
#include "engine/service.h"

namespace shelfwise {

struct OpenUrlHelper {
  static void OpenUrl(const std::string& url) { Service<Device>().OpenUrl(url); }
};

}  // namespace shelfwise
