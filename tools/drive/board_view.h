/// The stage in play, as a script or a test sees it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace shelfwise {

struct BoardView {
  struct Shelf {
    int type = 0;
    /// As it was built; a belt moves the shelf away from there.
    Vec2 grid{0};
    int lock = 0;
    int web = 0;
    bool door = false;
    /// From the front, hidden rows included: ids as authored, and "" for an empty slot.
    std::vector<std::vector<std::string>> rows;
    /// Where a finger takes from or drops on each front slot, in the driver's points. None while that is off the
    /// screen or covered by the interface. A door is taken at the middle slot.
    std::vector<std::optional<Vec2>> slots;
  };

  int stage = 0;
  bool started = false;
  /// No drag, check, powerup or flying item is under way.
  bool idle = false;
  bool won = false;
  bool lost = false;
  int score = 0;
  int winScore = 0;
  int moves = 0;
  std::optional<int> movesLeft;
  std::optional<float> secondsLeft;
  /// In the order of their creation.
  std::vector<Shelf> shelves;

  /// These two cost far less than a look.
  static bool IsLoaded();
  static bool IsIdle();
  /// Raises a `std::runtime_error` when no stage is loaded.
  static BoardView Look();

  /// Without the keys.
  int GoodsOnShelves() const;
};

}  // namespace shelfwise
