/// Advertising for a test that opens its screens without the start-up.
#pragma once

#include "ads/facade/ad_services.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_removed_flag.h"
#include "engine/scene.h"

namespace shelfwise {

/// Call it after `LaunchBare`.
inline void StartInHouseAds() {
  AddAdObjects(Scenes::Persistent().Root());
  AdsRemovedFlag::SetupNoAds();
  AdsManager::Instance().Initialize();
}

}  // namespace shelfwise
