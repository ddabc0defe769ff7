/// What the game asks of the machine it runs on. Reach it with `Service<Device>()`.
#pragma once

#include <string>

namespace shelfwise {

enum class Platform { Linux, Windows, MacOs, Android, Ios };

struct DeviceInfo {
  Platform platform = Platform::Linux;
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  int systemMemoryMb = 4096;
  int graphicsMemoryMb = 2048;
  int shaderLevel = 30;

  bool IsMobile() const { return platform == Platform::Android || platform == Platform::Ios; }
};

class Device {
 public:
  virtual ~Device() = default;
  virtual DeviceInfo Info() const = 0;
  /// Hands a web or mail address to the system.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

}  // namespace shelfwise
