/// A player who does what the screen says, and otherwise solves the board, all by touch.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/drive/board_view.h"
#include "tools/drive/driver.h"
#include "tools/stages/play/solver.h"

namespace shelfwise {

/// It buys nothing, and uses a powerup only when a tutorial points at it. It raises a `std::runtime_error` when it
/// loses, is left with nothing to do, or sees the game differ from the solver's model of the rules.
class AttentivePlayer {
 public:
  explicit AttentivePlayer(Driver& driver) : driver(driver) {}

  /// `done` is asked between actions; solving a board is one action.
  void PlayUntil(const std::function<bool()>& done);

  /// Called with the board that each stage opens on, and with the one that it ends on.
  std::function<void(const BoardView&)> onOpening;
  std::function<void(const BoardView&)> onWin;
  /// Called when a tutorial points at a control, before it is tapped.
  std::function<void()> onPointedAt;
  /// The names of the controls that tutorials pointed at, and "drag" for each drag that the hand showed.
  std::vector<std::string> followed;

 private:
  bool Act();
  bool FollowPointer(const UiView& ui);
  bool FollowHand();
  bool PlayBoard();
  void Play(const stages::Move& move);
  Vec2 AwaitSlot(int shelf, int slot);
  void Await(const std::function<bool()>& condition, const std::string& what);

  Driver& driver;
};

}  // namespace shelfwise
