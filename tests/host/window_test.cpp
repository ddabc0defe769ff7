/*
 * Runs a real SDL window on the offscreen driver and steers it with pushed events. Run works
 * through the queue until the game quits, so each callback pushes the event that the next one
 * waits for: press, minimise, restore, cancel, quit.
 */
#include "host/sdl/window.h"

#include <SDL.h>

#include "engine/input.h"
#include "engine/screen.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

class WindowTest : public EngineTest {
 protected:
  // Set before any Window is built, as SDL reads it when the video driver starts; the priority
  // beats the environment.
  WindowTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }
  ~WindowTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void PushChange(SDL_WindowEventID change) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
  }
  static void PushPress(int x, int y) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
  }
};

TEST_F(WindowTest, AWideWindowMapsTheMouseIntoTheCentredGameAndMinimisingCancelsIt) {
  Window window("Test", glm::ivec2(800, 400));
  std::vector<std::string> heard;
  Input::OnFingerDown().Subscribe(kNoOwner, [&](const Finger& finger) {
    heard.push_back(fmt::format("down {:.0f} {:.0f}", finger.position.x, finger.position.y));
    PushChange(SDL_WINDOWEVENT_MINIMIZED);
  });
  player->onPause.Subscribe(kNoOwner, [&](bool paused) {
    heard.emplace_back(paused ? "paused" : "resumed");
    if (paused) PushChange(SDL_WINDOWEVENT_RESTORED);
  });
  Input::OnFingerUp().Subscribe(kNoOwner, [&](const Finger& finger) {
    heard.emplace_back(finger.cancelled ? "cancelled" : "up");
    Push({.type = SDL_QUIT});
  });
  player->onFrameStart.Subscribe(kNoOwner, [&] {
    if (Clock::Frame() > 60) player->RequestQuit();  // A failure must not hang.
  });
  PushPress(100, 100);  // On the bar beside the game.
  // 400 high gives a game 300 wide with bars of 250, so x is 300 - 250 = 50. The y axis turns
  // upward: 400 - 100 = 300.
  PushPress(300, 100);
  window.Run(*player);

  EXPECT_EQ(Screen::Size(), Vec2(300, 400));
  EXPECT_EQ(heard, (std::vector<std::string>{"down 50 300", "paused", "resumed", "cancelled"}));
}

TEST_F(WindowTest, NoDisplayIsAnError) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "none", SDL_HINT_OVERRIDE);
  EXPECT_THROW(Window("Test"), std::runtime_error);
}

}  // namespace
}  // namespace shelfwise
