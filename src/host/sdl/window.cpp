/*
 * Runs the main loop: handle the waiting events, fit the screen to the window, play a frame by the
 * time that passed, draw it, then sleep to hold the frame rate. While the player is paused,
 * nothing is drawn and the loop wakes on an event or about once a second.
 */
#include "host/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/player.h"
#include "engine/screen.h"
#include "host/sdl/driver_leaks.h"
#include "host/sdl/window_events.h"
#include "host/sdl/window_surface.h"

namespace shelfwise {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kBackgroundWakeMs = 1000;

class FrameTimer {
 public:
  /// The seconds since the call before.
  double Lap() {
    const auto now = SteadyClock::now();
    return std::chrono::duration<double>(now - std::exchange(lapStart, now)).count();
  }

  /// Late frames are not made up for.
  void SleepUntilNextFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto period = SteadyClock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // A frame that ends 5 ms late makes now the new base, so the next is due a full period later,
    // not 5 ms sooner.
    nextFrame = std::max(nextFrame + period, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
  }

 private:
  SteadyClock::time_point lapStart = SteadyClock::now();
  SteadyClock::time_point nextFrame = lapStart;
};

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : surface(std::make_unique<WindowSurface>(title, size)) {}

// The body runs before `surface` is destroyed, so the libraries are pinned while the display is
// still open.
Window::~Window() { ExcuseDriversFromLeakCheck(); }

void Window::Run(Player& player) {
  DrawList list;
  FrameTimer timer;
  while (!player.QuitRequested()) {
    if (player.Paused()) {
      // Given no event to fill, SDL leaves it in the queue for the poll below.
      SDL_WaitEventTimeout(nullptr, kBackgroundWakeMs);
      player.Frame(timer.Lap());  // Before the event that resumes, so that the time away is not played.
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) HandleWindowEvent(event, *surface, player);
    // One of the events just handled may have paused the player.
    if (player.Paused()) continue;

    const glm::ivec2 size = surface->Area().Size();
    Screen::Resize(size.x, size.y);
    player.Frame(timer.Lap());
    FillDrawList(list);
    surface->Show(list, Screen::RenderScale(), Screen::Multisampling());
    timer.SleepUntilNextFrame(Screen::TargetFrameRate());
  }
}

}  // namespace shelfwise
