/// The desktop window itself with its GL context: it shows frames and maps its points to the game's.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/draw_list.h"
#include "host/gl/frame_painter.h"
#include "host/gl/render_target.h"

struct SDL_Window;

namespace shelfwise {

class WindowSurface {
 public:
  /// With no `size` it picks one that fits the desktop. Throws `std::runtime_error` with one clear line when there
  /// is no display or no OpenGL ES 3.0.
  WindowSurface(const std::string& title, std::optional<glm::ivec2> size);

  /// The part of the window that shows the game, in pixels from the bottom left.
  Rect Area() const;
  /// From fractions of the window, counted from its top left, to pixels from the bottom left of `Area()`.
  Vec2 FromFraction(Vec2 fraction) const;
  /// The same for the mouse's points, which on a dense display are larger than pixels.
  Vec2 FromMouse(Vec2 point) const;

  /// Draws at `renderScale` times the size of `Area()` and shows the result.
  void Show(const DrawList& list, float renderScale, int samples);

 private:
  struct Video {
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  glm::ivec2 PixelSize() const;
  void CopyToWindow(glm::ivec2 drawnSize) const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  FramePainter painter;
  RenderTarget target;
};

}  // namespace shelfwise
