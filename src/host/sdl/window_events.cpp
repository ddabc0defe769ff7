/*
 * Sorts SDL's events by type and passes them on to `Input` or the player. Mouse and touch
 * positions first go through the surface, which turns them into pixels from the bottom left of the
 * game's area. The mouse and each finger are pointers with numbers of their own, so that one press
 * can be followed from start to end.
 */
#include "host/sdl/window_events.h"

#include <SDL.h>

#include "engine/input.h"
#include "engine/player.h"
#include "host/sdl/window_surface.h"

namespace shelfwise {
namespace {

constexpr std::int64_t kMousePointer = -1;

/// A press on the bars beside the game is not the game's.
void Press(std::int64_t pointer, Vec2 point, const WindowSurface& surface) {
  // Points are already relative to the area's corner, so the rectangle starts at zero and one on
  // the left bar has a negative x.
  if (Rect{{0, 0}, surface.Area().Size()}.Contains(point)) Input::Press(pointer, point);
}

// Moves first, so that the pointer is let go where the event says. Unlike a press it is not held
// to the game's area: a drag that ends on the bars must still end.
void Release(std::int64_t pointer, Vec2 point) {
  Input::Move(pointer, point);
  Input::Release(pointer);
}

void HandleButton(const SDL_MouseButtonEvent& event, const WindowSurface& surface) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = surface.FromMouse({event.x, event.y});
  if (event.state == SDL_PRESSED) return Press(kMousePointer, point, surface);
  Release(kMousePointer, point);
}

void HandleTouch(const SDL_TouchFingerEvent& event, const WindowSurface& surface) {
  // A touchpad's fingers already move the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  const Vec2 point = surface.FromFraction({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) return Press(event.fingerId, point, surface);
  if (event.type == SDL_FINGERUP) return Release(event.fingerId, point);
  // What is left is a finger's motion, the third type that is sent here.
  Input::Move(event.fingerId, point);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_BACKSPACE) Input::PressKey(Key::Backspace);
  // A held key repeats for Backspace, which is handled above, but Escape and Enter count once for
  // each press.
  if (event.repeat != 0) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PressKey(Key::Escape);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PressKey(Key::Enter);
}

void HandleWindowChange(const SDL_WindowEvent& event, Player& player) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // A window out of sight loses focus as well as pausing. Coming back only ends the pause;
      // focus returns with its own event.
      player.SetFocused(false);
      return player.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return player.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return player.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return player.SetFocused(false);
    default:
      return;
  }
}

}  // namespace

void HandleWindowEvent(const SDL_Event& event, const WindowSurface& surface, Player& player) {
  switch (event.type) {
    case SDL_QUIT:
      return player.RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowChange(event.window, player);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleButton(event.button, surface);
    case SDL_MOUSEMOTION:
      return Input::Move(kMousePointer, surface.FromMouse({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
      // The precise amount keeps the fractions of a step that smooth wheels and touchpads report.
      return Input::TurnWheel(event.wheel.preciseY, surface.FromMouse({event.wheel.mouseX, event.wheel.mouseY}));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleTouch(event.tfinger, surface);
    case SDL_KEYDOWN:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Type(event.text.text);
    default:
      return;
  }
}

}  // namespace shelfwise
