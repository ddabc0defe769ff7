#include "ads/mediation/ads_removed_flag.h"

#include "engine/preferences.h"

namespace shelfwise {

bool AdsRemovedFlag::CheckNoAds() { return Preferences::GetInt(kPreferenceKey) == 1; }

}  // namespace shelfwise
