/// What a full-screen advertisement holds still.
#pragma once

namespace shelfwise {

/// Game time runs on beneath a full-screen advertisement, and beneath the veil that waits for one, because the
/// advertising layers and the screens behind them count their waits in it. What the player would lose by watching
/// asks here instead, so that it all stands still together: the stage clock, the combo countdown, the hint timer, the
/// belts and the mid-game break's idle timer.
class AdCover {
 public:
  /// Whether one covers the game.
  static bool HoldsPlay();
};

}  // namespace shelfwise
