/// The fixture for tests of the powerups.
#pragma once

#include <map>

#include "board/controller/game_sort_manager.h"
#include "board/powerups/powerup_manager.h"
#include "playerdata/inventory/user_inventory.h"
#include "tests/support/board_test.h"

namespace shelfwise {

class PowerupTest : public BoardTest {
 protected:
  static int Owned(std::string_view id) { return UserInventory::GetItemOwnedAmount(id); }
  static void Own(std::string_view id, int amount) { UserInventory::AddItem(id, amount - Owned(id)); }

  /// Taps a powerup of the bar, owning just one, and waits for all that follows.
  void Use(std::string_view id) {
    Own(id, 1);
    Tap(id);
    Settle();
  }

  /// Opens a stage with the booster popup, and starts it with one of each of those.
  void StartWith(const std::vector<std::string>& boosters, const Rows& shelves, std::optional<int> seconds = {}) {
    Open(shelves, {.stage = 11, .seconds = seconds});
    for (const std::string& id : boosters) Own(id, 1);
    ASSERT_TRUE(RunUntil([] { return Stage().FinishedGameStartAnim(); }));
    for (const std::string& id : boosters) Tap(id);
    Tap("Confirm");
    ASSERT_TRUE(RunUntil([] { return Stage().HasStarted(); }));
    Settle();
  }

  /// How many of each id stand on the shelves.
  static std::map<std::string, int> Census() {
    std::map<std::string, int> census;
    for (const BoardView::Shelf& shelf : Board().shelves) {
      for (const auto& row : shelf.rows) {
        for (const std::string& id : row) ++census[id];
      }
    }
    census.erase("");
    return census;
  }
};

}  // namespace shelfwise
