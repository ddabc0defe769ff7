/// The fixture for journeys: the real game, launched from a stored state and played by touch.
#pragma once

#include "tests/support/board_test.h"
#include "tools/drive/returning_player.h"

namespace shelfwise {

/// Boards of a few goods, for `WriteStage`.
enum class TinyBoard {
  TwoSets,  ///< `WinTwoSets` clears it in two moves; `WasteMove` makes one that clears nothing.
  DeadEnd,  ///< `ReachDeadEnd` leaves it without a move.
};

/// A journey also fails when a run logged an error that it did not clear from `log`.
class JourneyTest : public BoardTest {
 protected:
  /// One for each good, and two for the combo.
  static constexpr int kTwoSetsCoins = 8;

  void TearDown() override;

  // Before a launch.

  void StorePlayer(const ReturningPlayer& player);
  using BoardTest::WriteStage;
  /// Puts the board in place of a shipped stage. A limit of 0 is none.
  void WriteStage(int number, TinyBoard board, int seconds = 0, int moves = 0);

  // Getting around. Each raises when it does not get there.

  /// Like `AwaitScreen`, but closes the interstitials and opening advertisements on the way.
  void Reach(const std::string& screen);
  /// Launches, or restarts, the game.
  void LaunchToHome();
  /// Until a stage that has just been asked for has started; it confirms the booster popup.
  void ReachStage(int number);
  /// Stores the player, launches and taps Play.
  void StartStage(const ReturningPlayer& player = {});

  /// Each waits for a rewarded advertisement and closes it: after its reward was earned, or before.
  void WatchAd();
  void SkipAd();
  /// Twice on the same spot, with no pause.
  void DoubleTap(std::string_view button);

  // Playing.

  /// Ends with the win screen ready.
  void WinTwoSets();
  void WasteMove();
  void ReachDeadEnd();

  // Looking.

  static int Coins();
  static int Lives();
  static int Owned(std::string_view itemId);
  int Count(std::string_view eventName) const { return static_cast<int>(Events(eventName).size()); }

 private:
  void Require(const std::function<bool()>& condition, const std::string& what);
  void CloseAdAfter(double seconds);
  void CloseUnaskedAd(const UiView& ui);
};

}  // namespace shelfwise
