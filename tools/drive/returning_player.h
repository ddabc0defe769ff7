/// A stored state for a run to start from.
#pragma once

#include <map>
#include <string>

#include "engine/clock.h"
#include "engine/preferences.h"

namespace shelfwise {

/// A player who has played before, so that the game opens on the home screen.
struct ReturningPlayer {
  /// From stage 4 on the bar has all its powerups, and from 6 on the booster popup opens.
  int stage = 3;
  int coins = 0;
  int lives = 5;
  /// By item id; the others have their starting amounts.
  std::map<std::string, int> items;
  /// Too few for interstitials.
  int stagesPlayed = 1;
  bool loginRewardWaits = false;
  /// Those of the stages, with the powerups' unlock dialogs; not the home screen's.
  bool hasSeenStageTutorials = true;
  /// The home screen's as well.
  bool hasSeenHomeTutorial = false;
};

/// What the preference store holds for that player. It needs no run.
PreferenceBackend::Changes StoredRecords(const ReturningPlayer& player, LocalTime now);

}  // namespace shelfwise
