/// An X server of a test's own, whose pixels can be read and whose mouse and keys can be worked.
#pragma once

#include <glm/vec2.hpp>

#include "engine/color.h"
#include "tests/window/child_process.h"

namespace shelfwise {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(glm::ivec2 size);

  /// The value for DISPLAY.
  const std::string& Name() const { return name; }
  /// The command, made to run on this display.
  std::vector<std::string> Wrap(const std::vector<std::string>& command) const;
  /// Runs xdotool; raises when that fails.
  void Do(std::vector<std::string> arguments) const;
  /// The share of the screen, from 0 to 1, that has about that colour.
  double ShareOf(Color color) const;

 private:
  glm::ivec2 size;
  TempFolder frameBuffer;
  ChildProcess server;
  std::string name;
};

}  // namespace shelfwise
