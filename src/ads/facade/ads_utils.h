/// The one door through which screens and the board ask for advertisements.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "ads/mediation/ad_placement.h"
#include "engine/callback.h"

namespace shelfwise {

/// Each call goes to the ad manager that the start-up switch selects at that moment. Every request is answered once,
/// perhaps inside the call, and a callback whose owner is gone by then is skipped.
class AdsUtils {
 public:
  /// `onRewardClaimed` gets true only when the reward was earned. Works with advertisements removed too.
  static void ShowReward(AdPlacement::Type placementID, Callback<void(bool)> onRewardClaimed);
  /// Runs `action` after an interstitial, or at once when none may show. `isShowLoading` covers the screen meanwhile.
  static void ShowInterstitial(AdPlacement::Type adPlacement, Callback<> action, bool isShowLoading = true);
  /// Puts up the overlay `LoadingAnywhere::kAdPath`, shows an interstitial of `ad` when one may show, and loads the
  /// main screen. The screen that opens hides the overlay.
  static void LoadSceneWithInterAd(const std::string& sceneName, std::any context = {},
                                   std::optional<AdPlacement::Type> ad = std::nullopt);

  /// Always the common banner, at the bottom.
  static void ShowBanner(AdPlacement::Type placement = AdPlacement::Banner_Common);
  static void HideBanner();

  /// Whether the player has played enough stages to be shown interstitials.
  static bool CheckStageCanShowInterstitial();
  /// The same, and the in-house manager's spacing has passed.
  static bool CanShowInterstitial();
};

}  // namespace shelfwise
