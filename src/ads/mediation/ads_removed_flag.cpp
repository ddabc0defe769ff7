/*
 * Reads the stored preference afresh at each check, so a change counts without a new set-up.
 */
#include "ads/mediation/ads_removed_flag.h"

#include <utility>

#include "ads/mediation/ads_manager.h"
#include "engine/preferences.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

const RunLocal<bool> isSetUp;

}  // namespace

bool AdsRemovedFlag::CheckNoAds() { return Preferences::GetInt(kPreferenceKey) == 1; }

void AdsRemovedFlag::SetupNoAds() {
  // `exchange` returns the old value, so only the first call adds the check to `noAds`.
  if (!std::exchange(*isSetUp, true)) AdsManager::Instance().noAds.emplace_back(kNoOwner, &CheckNoAds);
}

void AdsRemovedFlag::HideBannerOnCheckNoAd() {
  if (CheckNoAds()) AdsManager::Instance().HideBanner();
}

}  // namespace shelfwise
