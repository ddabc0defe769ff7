/// The device of runs with no window: it opens nothing and remembers what it was asked.
#pragma once

#include <vector>

#include "engine/device.h"

namespace shelfwise {

class HeadlessDevice final : public Device {
 public:
  DeviceInfo Info() const override { return info; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void SetClipboard(const std::string& text) override { clipboard = text; }

  DeviceInfo info;
  std::vector<std::string> openedUrls;
  std::string clipboard;
};

}  // namespace shelfwise
