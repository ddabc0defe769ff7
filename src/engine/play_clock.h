/// Play time: game time that stands still while something covers the game.
#pragma once

#include "engine/callback.h"

namespace shelfwise {

/// What the player would lose by looking at something else counts in play time: a stage's clock, its combo, its hints,
/// its belts. Game time runs on beneath a cover, because what covers the game counts its own waits in it; play time
/// stands still. Each frame adds to it the frame's game time, or nothing while covered.
class PlayClock {
 public:
  /// Seconds of play since launch, as of the start of this frame.
  static double Time();
  /// Seconds of play that this frame lasts: `Clock::Delta`, or 0 while covered.
  static float Delta();
  /// Seconds of play in each fixed step of this frame: `Clock::kFixedDelta`, or 0 while covered.
  static float FixedDelta();

  /// The slot that says whether something covers the game. It is asked once, at the start of each frame.
  static Callback<bool()>& Cover();

 private:
  friend class Clock;
  static void BeginFrame(double gameSeconds);
};

}  // namespace shelfwise
