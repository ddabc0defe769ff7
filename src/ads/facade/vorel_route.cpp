/*
 * Offers each reward and interstitial to the booster first and falls back to the second manager
 * when the booster has nothing to show. The manager does not see the booster's advertisements, so
 * this code switches its resume advertisement off and on around them and restarts its interstitial
 * spacing afterwards. Banners go straight to the manager.
 */
#include "ads/facade/vorel_route.h"

#include "ads/booster/ads_booster_revenue.h"
#include "ads/facade/ads_utils.h"
#include "ads/facade/placement_ids.h"
#include "ads/flag_text.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "engine/log.h"

namespace shelfwise {
namespace {

constexpr float kMinLoadingTime = 0.5F;

void RestartSpacing() { VorelAdsManager::Instance().ResetTimeBetweenInterTimeCountDown(); }

/// False when the booster has no such advertisement, and `onClosed` will not be called.
bool TryBooster(AdPlacement::Type placement, AdType type, Callback<void(bool)> onClosed) {
  AdsBoosterRevenue& booster = AdsBoosterRevenue::Instance();
  // Checked before the resume flag is touched, so a refusal leaves the manager's state alone and
  // the caller free to use its other path.
  if (!booster.CanShowAdBooster(type)) return false;
  // The manager knows nothing of this advertisement, and would take the return from it for a return to the app.
  VorelAdsManager::Instance().SetShowAdOnResume(false);
  const auto finish = [onClosed](bool success) {
    // Guarded keeps a failure in the caller's callback from skipping the next line, without which
    // resume advertisements would stay off.
    Guarded([&] { onClosed(success); });
    VorelAdsManager::Instance().SetShowAdOnResume(true);
  };
  booster.ShowAdBooster(placement.ToString(), type, {kNoOwner, finish});
  return true;
}

void ShowBestInterstitial(AdPlacement::Type placement, Callback<> action) {
  const auto afterBooster = [action](bool /*shown*/) {
    action();
    RestartSpacing();
  };
  if (TryBooster(placement, AdType::Interstitial, {kNoOwner, afterBooster})) return;
  VorelAdsManager::Instance().ShowInterstitial(placement.ToString(), action, kMinLoadingTime);
}

}  // namespace

void VorelRoute::ShowReward(AdPlacement::Type placement, Callback<void(bool)> onRewardClaimed) const {
  const auto finish = [onRewardClaimed](bool earned) {
    // The player's reward comes first. The spacing restarts only when it was earned, whichever of
    // the two showed the advertisement.
    onRewardClaimed(earned);
    if (earned) RestartSpacing();
  };
  // Each path gets its own copy of the callback. A refused booster never calls its copy, so the
  // request is still answered once.
  if (TryBooster(placement, AdType::Rewarded, {kNoOwner, finish})) return;
  VorelAdsManager::Instance().ShowReward(placement.ToString(), {kNoOwner, finish}, kMinLoadingTime);
}

void VorelRoute::ShowInterstitial(AdPlacement::Type placement, Callback<> action, bool /*isShowLoading*/) const {
  // Only the stage gate is asked here; the in-house manager's spacing has no part in this route.
  if (!AdsUtils::CheckStageCanShowInterstitial()) return action();
  ShowBestInterstitial(placement, action);
}

void VorelRoute::ShowInterstitialBeforeScene(std::optional<AdPlacement::Type> ad, Callback<> loadScene) const {
  // Worked out before the test for a missing placement, so the log line shows it in either case.
  const bool stageAllows = AdsUtils::CheckStageCanShowInterstitial();
  Log::Info("Ad {}{}", ad ? ad->ToString() : "", FlagText(stageAllows));
  if (!ad || !stageAllows) return loadScene();
  ShowBestInterstitial(*ad, loadScene);
}

void VorelRoute::ShowBanner() const {
  VorelAdsManager::Instance().ShowBanner(PlacementIDs::Banner_Common, false, BannerSize::Adaptive,
                                         BannerPosition::Bottom);
}

void VorelRoute::HideBanner() const { VorelAdsManager::Instance().HideBanner(); }

}  // namespace shelfwise
