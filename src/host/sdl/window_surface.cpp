/*
 * Opens the window with its OpenGL ES context, draws frames into it and converts points. The
 * game's area is worked out anew from the current pixel size at each use, so a resize needs no
 * notice. SDL counts from the top left, in fractions or in the mouse's points; the game counts in
 * pixels from the bottom left of its area. A frame goes straight to the window when it fits
 * exactly, and otherwise through `target`.
 */
#include "host/sdl/window_surface.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "host/sdl/game_area.h"

namespace shelfwise {
namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr Color kSurround = Color::Hex(0x1d1838);

// Call it right after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself SDL would end up on a driver that shows nothing, and the game would run unseen. The environment's
/// SDL_VIDEODRIVER still has the last word.
void PreferRealDisplays() {
#ifdef __LINUX__
  const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;  // Trying it without prints a complaint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
#endif
}

glm::ivec2 SizeForDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) Fail("Cannot measure the display");
  return WindowSizeFor({desktop.w, desktop.h});
}

SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) Fail("Cannot open a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) Fail("The graphics driver does not offer OpenGL ES 3.0");
  // Asks to wait for the display's refresh. A driver may refuse, and the game runs all the same.
  SDL_GL_SetSwapInterval(1);
  return context;
}

}  // namespace

// The hints come before the start of video, which is when SDL chooses its driver. With touch no
// longer sent as mouse events too, a finger does not press twice. Auto capture keeps reporting a
// drag that leaves the window, and click-through lets the click that focuses the window also reach
// the game.
WindowSurface::Video::Video() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  PreferRealDisplays();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

WindowSurface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Members are built in the order of their declaration: video, window, context, then what draws
// with it. They are destroyed in reverse, so the context outlives the painter and the target.
WindowSurface::WindowSurface(const std::string& title, std::optional<glm::ivec2> size)
    : window(OpenWindow(title, size ? *size : SizeForDesktop()), SDL_DestroyWindow),
      context(OpenContext(window.get()), SDL_GL_DeleteContext) {}

glm::ivec2 WindowSurface::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

Rect WindowSurface::Area() const { return GameArea(PixelSize()); }

Vec2 WindowSurface::FromFraction(Vec2 fraction) const {
  // In a 1920x1080 window the area starts at (555, 0), so the fraction (0.5, 0.25) is the window's
  // pixel (960, 810) and the game's (405, 810).
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize()) - Area().min;
}

Vec2 WindowSurface::FromMouse(Vec2 point) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return FromFraction(point / Vec2(size));
}

void WindowSurface::Show(const DrawList& list, float renderScale, int samples) {
  const glm::ivec2 size = glm::max(glm::round(Area().Size() * renderScale), 1.0F);
  // Bars beside the game, another scale or multisampling all need the detour through `target`.
  if (samples == 0 && size == PixelSize()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    painter.Draw(list, size);
  } else {
    target.Begin(size, samples);
    painter.Draw(list, size);
    target.Finish();
    CopyToWindow(size);
  }
  SDL_GL_SwapWindow(window.get());
}

void WindowSurface::CopyToWindow(glm::ivec2 drawnSize) const {
  const Rect area = Area();
  const glm::ivec2 min = area.min;
  const glm::ivec2 max = area.max;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The copy covers just the area, so the bars must be painted in each frame: a swap need not keep
  // the old picture.
  if (max - min != PixelSize()) {
    glClearColor(kSurround.r, kSurround.g, kSurround.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // At equal size each pixel is copied as it is; otherwise the copy is smoothed.
  glBlitFramebuffer(0, 0, drawnSize.x, drawnSize.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                    max - min == drawnSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace shelfwise
