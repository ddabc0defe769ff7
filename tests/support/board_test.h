/// The fixture for tests that play a small board by touch, on the real gameplay screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/game_test.h"
#include "tools/drive/board_view.h"

namespace shelfwise {

class GameSortManager;
class MatchableItemBase;
class Shelf;
struct GameSessionData;

/// A shelf is written as its rows from the front, "a a _ | b b b", with a letter from a to j for each kind of good,
/// k for a key and _ for an empty slot. Words before a colon say more: "lock2 web1 door: a b c". There are also
/// "single", "open" and "belt1". Shelves stand three abreast, from the top left.
class BoardTest : public GameTest {
 protected:
  using Rows = std::vector<std::string>;

  struct Slot {
    int shelf = 0;
    int slot = 0;
  };

  struct Rules {
    /// Stages after the fifth begin with the booster popup.
    int stage = 5;
    std::optional<int> seconds;
    std::optional<int> moves;
    /// Further members of the stage's JSON, such as its conveyors.
    std::string more;
    /// The stage's tutorial, with its unlock dialogs and locked buttons.
    bool tutorials = false;
  };

  /// Launches the game on that board, and waits until it can be played.
  void Deal(const Rows& shelves) { Deal(shelves, Rules()); }
  void Deal(const Rows& shelves, const Rules& rules);
  /// The same, waiting only until the board is built.
  void Open(const Rows& shelves, const Rules& rules);
  /// Only writes the stage's asset.
  void WriteStage(const Rows& shelves, const Rules& rules) const;

  /// Raises when the slot is off the screen or covered.
  static Vec2 PointOf(Slot slot);
  void Drag(Slot from, Slot to);
  /// Runs frames until the board is idle. Raises when it never is.
  void Settle();
  /// A drag, and all that follows from it.
  void Play(Slot from, Slot to);

  /// As `Deal` takes them, without the words and without empty rows at the back.
  static Rows Shelves();
  static BoardView Board() { return BoardView::Look(); }
  static GameSortManager& Stage();
  static GameSessionData& Attempt();
  static Shelf& ShelfAt(int index);
  static MatchableItemBase& ItemAt(Slot slot, int row = 0);
  /// The id for which a letter stands.
  static std::string IdOf(char letter);
};

}  // namespace shelfwise
