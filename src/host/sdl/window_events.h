/// Turns what happens to the window into the run's fingers, keys and life cycle.
#pragma once

union SDL_Event;

namespace shelfwise {

class Player;
class WindowSurface;

void HandleWindowEvent(const SDL_Event& event, const WindowSurface& surface, Player& player);

}  // namespace shelfwise
