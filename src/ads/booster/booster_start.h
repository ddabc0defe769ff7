/// Ties the revenue booster to the second ad manager.
#pragma once

namespace shelfwise {

/// Initialises the booster and from then on feeds it the eCPM of each interstitial and rewarded advertisement that the
/// manager loads; in a development build a made-up one. Later calls do nothing.
void InitAdsBooster();

}  // namespace shelfwise
