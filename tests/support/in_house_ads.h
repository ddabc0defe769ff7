/// Advertising for a test that opens its screens without the start-up.
#pragma once

#include "ads/facade/ad_services.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_removed_flag.h"
#include "ads/mediation/show_ad_on_app_resume.h"
#include "engine/scene.h"

namespace shelfwise {

/// Call it after `LaunchBare`.
inline void StartInHouseAds() {
  AddAdObjects(Scenes::Persistent().Root());
  AdsRemovedFlag::SetupNoAds();
  AdsManager::Instance().Initialize();
  ShowAdOnAppResume::overrideShowAdOnResume() = false;  // Only the start-up loads the first one.
}

}  // namespace shelfwise
