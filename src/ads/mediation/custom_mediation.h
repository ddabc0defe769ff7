/// The ad networks, and the format that each placement uses.
#pragma once

#include "ads/mediation/ad_placement.h"

namespace shelfwise::CustomMediation {

/// The numbers are those of "priority" in the remote settings. Only the last has an adapter.
enum class AD_NETWORK { None = 0, FAN = 2, GoogleAdmob = 3, IronSource = 4, AppLovinMAX = 5 };

/// The enumerator's name, or the number when it has none.
std::string ToString(AD_NETWORK network);

bool IsBannerPlacement(AdPlacement::Type placement);
bool IsInterstitialPlacement(AdPlacement::Type placement);
bool IsRewardedPlacement(AdPlacement::Type placement);
bool IsRewardedInterstitialPlacement(AdPlacement::Type placement);
bool IsAppOpenPlacement(AdPlacement::Type placement);

}  // namespace shelfwise::CustomMediation
