#include "ads/facade/ads_utils.h"

#include "toolkit/loading/loading_anywhere.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

void AdsUtils::ShowReward(AdPlacement::Type, Callback<void(bool)> onRewardClaimed) { onRewardClaimed(false); }

void AdsUtils::ShowInterstitial(AdPlacement::Type, Callback<> action, bool) { action(); }

void AdsUtils::LoadSceneWithInterAd(const std::string& sceneName, std::any context, std::optional<AdPlacement::Type>) {
  LoadingAnywhere::Show(LoadingAnywhere::kAdPath);
  Manager::Load(sceneName, std::move(context));
}

void AdsUtils::ShowBanner(AdPlacement::Type) {}

void AdsUtils::HideBanner() {}

bool AdsUtils::CheckStageCanShowInterstitial() { return false; }

bool AdsUtils::CanShowInterstitial() { return false; }

}  // namespace shelfwise
