/*
 * Serves the facade through the in-house manager, which loads an interstitial on request and shows
 * it in a second step. Both interstitial methods share one helper that checks the gate, loads,
 * shows and reports whether anything was shown. The game's callback follows in every outcome.
 */
#include "ads/facade/in_house_route.h"

#include "ads/facade/ads_utils.h"
#include "ads/mediation/ads_manager.h"

namespace shelfwise {
namespace {

/// `done` gets whether an advertisement was shown.
void LoadAndShowInterstitial(AdPlacement::Type placement, bool showLoading, InterstitialDelegate done) {
  // Asked before loading, so a refused request starts no load and is answered inside the call.
  if (!AdsUtils::CanShowInterstitial()) return done(false);
  const auto onLoaded = [placement, done](bool loaded) {
    if (!loaded) return done(false);
    AdsManager::Instance().ShowInterstitial(placement, done);
  };
  AdsManager::Instance().RequestInterstitialNoShow(placement, {kNoOwner, onLoaded}, showLoading);
}

}  // namespace

void InHouseRoute::ShowReward(AdPlacement::Type placement, Callback<void(bool)> onRewardClaimed) const {
  const auto onFinish = [onRewardClaimed](const RewardResult& result) { onRewardClaimed(result.IsFinished()); };
  AdsManager::Reward(placement, {kNoOwner, onFinish});
}

void InHouseRoute::ShowInterstitial(AdPlacement::Type placement, Callback<> action, bool isShowLoading) const {
  // The outcome is dropped: the game goes on whether or not an advertisement was shown.
  LoadAndShowInterstitial(placement, isShowLoading, {kNoOwner, [action](bool /*shown*/) { action(); }});
}

void InHouseRoute::ShowInterstitialBeforeScene(std::optional<AdPlacement::Type> ad, Callback<> loadScene) const {
  if (!ad) return loadScene();
  const auto done = [placement = *ad, loadScene](bool shown) {
    // Only a shown advertisement is followed by a request for the next one; a refused or failed
    // one starts none.
    if (shown) AdsManager::Instance().RequestInterstitialNoShow(placement);
    loadScene();
  };
  // No loading toggle here, as it would act on the overlay that the facade has already raised.
  LoadAndShowInterstitial(*ad, false, {kNoOwner, done});
}

void InHouseRoute::ShowBanner() const {
  AdsManager::Instance().ShowBanner(AdPlacement::Banner_Common, BannerTransform{AdPosition::Bottom});
}

void InHouseRoute::HideBanner() const { AdsManager::Instance().HideBanner(); }

}  // namespace shelfwise
