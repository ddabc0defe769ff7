/// The desktop that the game runs on. The clipboard needs an open `Window`.
#pragma once

#include "engine/device.h"

namespace shelfwise {

class SdlDevice final : public Device {
 public:
  DeviceInfo Info() const override;
  /// Refuses, with a logged error, anything but a web or mail address.
  void OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
};

}  // namespace shelfwise
