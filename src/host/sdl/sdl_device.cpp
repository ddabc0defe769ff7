#include "host/sdl/sdl_device.h"

#include <SDL.h>

#include "engine/log.h"
#include "host/gl/software_driver.h"

namespace shelfwise {

// OpenGL ES cannot tell the graphics memory. The default starts at middling quality, which calibration may lower.
// A software driver has none, and so starts without multisampling, which would more than halve its frame rate.
DeviceInfo SdlDevice::Info() const {
  DeviceInfo info{.operatingSystem = SDL_GetPlatform(), .systemMemoryMb = SDL_GetSystemRAM()};
  if (DrawsInSoftware()) info.graphicsMemoryMb = 0;
  return info;
}

void SdlDevice::OpenUrl(const std::string& url) {
  // The system's opener would as readily run a local file.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    return Log::Error("Not a web or mail address: {}", url);
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void SdlDevice::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

}  // namespace shelfwise
