/// The settings of the second ad manager and of each of its formats; its template may change them.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/formats/core/ad_enums.h"
#include "engine/color.h"
#include "engine/math.h"
#include "engine/template.h"

namespace shelfwise {

struct SettingData {
  /// The start-up's longest waits, in seconds: for the remote configuration and for the network.
  float FirebaseTimeout = 5;
  float AdInitializeTimeout = 7;
  /// Seconds after which the overlay under an unanswered consent form is lifted.
  float ConsentFormTimeout = 15;
  bool PauseTimeWhenShowAd = true;
  bool ToggleLoadingWhenShowAd = true;
  /// The look of the overlay, if any.
  Template LoadingUITemplate;
  bool UseDefaultTracking = true;
  std::vector<AdFormat> PreloadAds = {AdFormat::OpenAd, AdFormat::Interstitial, AdFormat::Rewarded};
};

struct SplashOpenSetting {
  std::string AppOpenAdPlacementID;
  std::string SplashInterAdPlacementID;
  /// The longest wait for the splash advertisement's load, in seconds.
  float SplashOpenTimeout = 7;
};

/// What a format does about a failed load.
struct BackOffSetting {
  bool ReloadIfLoadedFail = true;
  /// The number of failures from which the delay grows no more. The retries themselves never end.
  int LoadFailedRetryAttempts = 6;

  /// Seconds before the retry that follows so many failures in a row.
  double GetReloadTimeInterval(int retryCount) const {
    return std::exp2(std::min(LoadFailedRetryAttempts, retryCount));
  }
};

/// Of a format that keeps one full-screen advertisement.
struct SingleSlotSetting : BackOffSetting {
  bool ReloadAfterShow = true;
};

struct InterstitialSettingData : SingleSlotSetting {
  /// When off, a show waits only a moment for a missing advertisement.
  bool WaitForLoadingAdIfNotReady = true;
};

struct OpenAdSettingData : SingleSlotSetting {
  /// Game seconds from the start before a return to the foreground may show an advertisement.
  float TimeIntervalBetweenAds = 5;
  bool ShowAdResume = true;
  std::string PlacementIdSplashResume = "402";
  /// So many coming returns show none.
  int IgnoreShowAdResumeCount = 0;
};

struct RewardedSettingData : BackOffSetting {
  int rewardedCacheAds = 1;

  /// The slots for each ad unit.
  int RewardedCacheAds() const { return std::max(rewardedCacheAds, 1); }
};

struct BannerSettingData : BackOffSetting {
  bool ShowBannerBackGround = true;
  /// The background also fills the screen's edge outside the safe area.
  bool IsBackGroundCoverSafeArea = true;
  bool IsBannerBackgroundOn = false;
  /// Pixels by which the background is larger than the banner.
  Vec2 BannerBorderSize{15, 15};
  Color BackGroundColor = kWhite;
};

}  // namespace shelfwise
