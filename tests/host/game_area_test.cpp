/*
 * Checks that the game's area stays centred within portrait proportions and that the first window
 * fits the desktop.
 */
#include "host/sdl/game_area.h"

#include <gtest/gtest.h>

namespace shelfwise {
namespace {

TEST(GameArea, StaysPortraitAndCentred) {
  EXPECT_EQ(GameArea({540, 960}), (Rect{{0, 0}, {540, 960}}));
  // 1080 high allows 810 wide, which leaves 555 on either side.
  EXPECT_EQ(GameArea({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
  EXPECT_EQ(GameArea({300, 1000}), (Rect{{0, 150}, {300, 850}}));
  EXPECT_FALSE(GameArea({0, 0}).IsEmpty());
}

TEST(GameArea, TheFirstWindowFitsTheDesktop) {
  EXPECT_EQ(WindowSizeFor({1920, 1080}), glm::ivec2(540, 960));
  EXPECT_LT(WindowSizeFor({1366, 728}).y, 700);
  EXPECT_LT(WindowSizeFor({400, 2000}).x, 400);
}

}  // namespace
}  // namespace shelfwise
