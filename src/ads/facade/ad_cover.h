/// What a full-screen advertisement holds still.
#pragma once

namespace shelfwise {

/// Game time runs on beneath a full-screen advertisement, and beneath the veil that waits for one, because the
/// advertising layers and the screens behind them count their waits in it. Play time (`PlayClock`) stands still there
/// instead, so that all that the player would lose by watching stands still together: the stage clock, the combo
/// countdown, the hint timer, the belts, the mid-game break's idle timer and the board's own waits.
class AdCover {
 public:
  /// Whether one covers the game.
  static bool HoldsPlay();
  /// Fills the play clock's slot with `HoldsPlay`. Call once, when the app loads.
  static void HoldPlayClock();
};

}  // namespace shelfwise
