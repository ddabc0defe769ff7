/// The game's window on a desktop, and the main loop that runs a player in it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"

namespace shelfwise {

class Player;
class WindowSurface;

class Window {
 public:
  /// With no `size` it picks one that fits the desktop. Throws `std::runtime_error` with one clear line when there
  /// is no display or no OpenGL ES 3.0.
  explicit Window(const std::string& title, std::optional<glm::ivec2> size = std::nullopt);
  ~Window();

  /// Runs and shows frames until the window is closed or the game asks to quit.
  void Run(Player& player);

 private:
  std::unique_ptr<WindowSurface> surface;
};

}  // namespace shelfwise
