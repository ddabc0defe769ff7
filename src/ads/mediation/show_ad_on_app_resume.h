/// Shows the in-house manager's app-open advertisement when the player comes back to the game.
#pragma once

#include <optional>

#include "ads/mediation/ad_placement.h"
#include "ads/mediation/banner_transform.h"
#include "engine/component.h"

namespace shelfwise {

class ShowAdOnAppResume : public Component {
 public:
  enum class State { Ready, OnCooldown };

  /// The cooldown, in game seconds.
  static constexpr float timeBetweenAppOpenAdSec = 3;

  AdPlacement::Type appOpenAdPlacement = AdPlacement::Game_Resume_AppOpen;
  bool showAdOnResume = true;

  /// On at first. The start-up turns it off until its own advertisement has been dealt with.
  static bool& overrideShowAdOnResume();

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnAdClosed(bool success);

  State state = State::Ready;
  float timerShowAd = 0;
  /// The banner that was hidden for the advertisement.
  std::optional<AdPlacement::Type> showingBanner;
  BannerTransform showingBannerTransform;
};

}  // namespace shelfwise
