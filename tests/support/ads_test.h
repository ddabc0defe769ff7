/// The fixture for advertising: the real start-up, opening blank screens in place of "Home" and "GameSort".
#pragma once

#include <any>

#include "tests/support/game_test.h"

namespace shelfwise {

class AdsTest : public GameTest {
 public:
  struct Opening {
    std::string screen;
    std::any data;
  };

 protected:
  /// Launches with `remoteConfig` and `services`. It runs no frame.
  void LaunchToSplash();
  /// On to the first screen, closing any advertisement on the way. Answers that one's format, or "".
  std::string StartUp();
  void StoreStagesPlayed(int count);
  /// Makes the remote settings a record for each placement, of which those in `hidden` are switched off.
  void HidePlacements(const std::vector<int>& hidden);

  /// Runs frames until `done`, closing each advertisement after `watchSeconds`. Answers the last one's format, or "".
  /// Fails the test when it takes longer than any time-out.
  std::string SitThrough(const std::function<bool()>& done, double watchSeconds = 3.5);
  bool OverlayIsUp() const { return Ui().Shows("Loading"); }

  /// Amends the shipped values: by default, so that interstitials may show at any time.
  Json remoteConfig = {{"show_ad_stage_played", 0}, {"time_between_inter_sec", 0}};
  Json services = Json::object();
  /// The blank screens opened in this run. Like the real ones, they take the overlay down.
  std::vector<Opening> opened;
  int backPresses = 0;
};

}  // namespace shelfwise
