/// The enumerations of the second ad manager's interface. Their numbers stand in the settings asset.
#pragma once

#include <string_view>

namespace shelfwise {

enum class AdFormat {
  Banner,
  CollasibleBanner,
  OpenAd,
  Native,
  Interstitial,
  Rewarded,
  InterstitialReward,
  InterstitialSplash,
};

/// The enumerator's name.
std::string_view ToString(AdFormat format);
/// The placement id that stands for a format as a whole ("300"); empty for a format that has none.
std::string_view GroupCode(AdFormat format);

enum class AdStatus {
  NotLoaded,
  IsLoading,
  WaitedToBeloaded,  ///< A load failed and waits for its retry.
  Loaded,
  Showed,  ///< Shown and not yet closed.
};

enum class BannerSize { Adaptive, Banner, Large_Banner, Medium_Rectangle, FullBanner, LeaderBoard };
enum class BannerPosition { Bottom, Top, Center, BottomLeft, BottomRight, TopLeft, TopRight };

/// Only `AppLovinMAX` has a network manager.
enum class AdsNetwork { GoogleAdmob = 3, AppLovinMAX = 5 };

}  // namespace shelfwise
