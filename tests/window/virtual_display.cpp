/*
 * Starts an Xvfb server that keeps its screen in a file, runs commands against it and measures
 * colours by reading that file. The constructor returns only once the server has reported its
 * number, which the commands need for DISPLAY.
 */
#include "tests/window/virtual_display.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace shelfwise {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kSampleEvery = 7;
constexpr float kColorTolerance = 0.06F;

bool IsAbout(char byte, float channel) {
  // A char may be signed, so it is made unsigned first; 240 could otherwise count as -16. The
  // tolerance is about 15 steps of 255.
  return std::abs(static_cast<float>(static_cast<unsigned char>(byte)) / 255 - channel) < kColorTolerance;
}

}  // namespace

// The frame buffer's folder is declared before the server, so its path exists when the command is
// put together.
VirtualDisplay::VirtualDisplay(glm::ivec2 size)
    : size(size),
      server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", frameBuffer.Path(), "-screen", "0",
              fmt::format("{}x{}x24", size.x, size.y)}) {
  // The server picks a free display and prints its number once it is ready.
  if (!Eventually([this] { return server.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server.Errors());
  }
  // Reading stops at the line's end: "99\n" gives ":99".
  name = fmt::format(":{}", std::stoi(server.Output()));
}

std::vector<std::string> VirtualDisplay::Wrap(const std::vector<std::string>& command) const {
  // An SDL driver forced on the tests must not reach the program, which needs a real window.
  std::vector<std::string> wrapped{"env", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + name};
  wrapped.insert(wrapped.end(), command.begin(), command.end());
  return wrapped;
}

void VirtualDisplay::Do(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  ChildProcess tool(Wrap(arguments));
  if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + tool.Errors());
}

double VirtualDisplay::ShareOf(Color color) const {
  // The server's file ends with the pixels: blue, green, red and a spare byte each.
  const std::string file = frameBuffer.Read("Xvfb_screen0");
  const std::size_t pixelCount = size.x * size.y;
  // Counting back from the end avoids having to know how long the header is.
  const std::string pixels = file.substr(file.size() - pixelCount * kBytesPerPixel);
  std::size_t matches = 0;
  // One pixel in seven is looked at, and a match counts for seven below.
  for (std::size_t at = 0; at < pixels.size(); at += kSampleEvery * kBytesPerPixel) {
    matches += IsAbout(pixels[at], color.b) && IsAbout(pixels[at + 1], color.g) && IsAbout(pixels[at + 2], color.r);
  }
  return static_cast<double>(matches * kSampleEvery) / static_cast<double>(pixelCount);
}

}  // namespace shelfwise
