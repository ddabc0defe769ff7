/*
 * Fits portrait shapes into a window or desktop with whole-number arithmetic, never below one
 * pixel.
 */
#include "host/sdl/game_area.h"

#include <algorithm>

namespace shelfwise {
namespace {

constexpr glm::ivec2 kWidest{3, 4};
constexpr glm::ivec2 kTallest{9, 21};
constexpr glm::ivec2 kUsual{9, 16};
constexpr int kDesktopPercent = 90;
constexpr int kLargestHeight = 1280;

}  // namespace

Rect GameArea(glm::ivec2 window) {
  // A 1920x1080 window limits the width to 810, so the game takes 810x1080 from x = 555.
  const glm::ivec2 limit{window.y * kWidest.x / kWidest.y, window.x * kTallest.y / kTallest.x};
  const glm::ivec2 size = glm::max(glm::min(window, limit), 1);
  const glm::ivec2 corner = (window - size) / 2;
  return {corner, corner + size};
}

glm::ivec2 WindowSizeFor(glm::ivec2 desktop) {
  const glm::ivec2 room = desktop * kDesktopPercent / 100;
  const int height = std::min({room.y, room.x * kUsual.y / kUsual.x, kLargestHeight});
  // Whole multiples of 9x16: a 1920x1080 desktop leaves a height of 972, which gives 540x960.
  return kUsual * std::max(height / kUsual.y, 1);
}

}  // namespace shelfwise
