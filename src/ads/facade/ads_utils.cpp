/*
 * Applies the checks common to both ad managers and passes each request to the route selected at
 * that moment. Interstitial requests stop here when advertisements are removed, and their callback
 * then runs inside the call. The stage and spacing gates are offered here but asked by the routes,
 * since the two managers need different ones.
 */
#include "ads/facade/ads_utils.h"

#include "ads/facade/in_house_route.h"
#include "ads/facade/vorel_route.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_removed_flag.h"
#include "playerdata/progress/user_stage_progress.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/remote_config/remote_config_key.h"
#include "toolkit/loading/loading_anywhere.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

constexpr int kDefaultStagesBeforeInterstitials = 2;

const AdRoute& ActiveRoute() {
  static const InHouseRoute inHouse;
  static const VorelRoute vorel;
  // The switch is read on every call, so a new remote value takes effect from the next request.
  if (*RemoteConfigKey::IS_USING_VOREL_ADSMANAGER) return vorel;
  return inHouse;
}

}  // namespace

void AdsUtils::ShowReward(AdPlacement::Type placementID, Callback<void(bool)> onRewardClaimed) {
  ActiveRoute().ShowReward(placementID, std::move(onRewardClaimed));
}

void AdsUtils::ShowInterstitial(AdPlacement::Type adPlacement, Callback<> action, bool isShowLoading) {
  if (AdsRemovedFlag::CheckNoAds()) return action();
  ActiveRoute().ShowInterstitial(adPlacement, std::move(action), isShowLoading);
}

void AdsUtils::LoadSceneWithInterAd(const std::string& sceneName, std::any context,
                                    std::optional<AdPlacement::Type> ad) {
  // The overlay goes up before the check for removed advertisements, so it covers the scene load
  // on that path too.
  LoadingAnywhere::Show(LoadingAnywhere::kAdPath);
  Log::Info("LOAD SCENE WITH INTER AD {}", ad ? ad->ToString() : "");
  // Name and context are held by value, because the load may run after this call has returned.
  const auto loadScene = [sceneName, context = std::move(context)] { Manager::Load(sceneName, context); };
  if (AdsRemovedFlag::CheckNoAds()) return loadScene();
  ActiveRoute().ShowInterstitialBeforeScene(ad, {kNoOwner, loadScene});
}

void AdsUtils::ShowBanner(AdPlacement::Type /*placement*/) { ActiveRoute().ShowBanner(); }

void AdsUtils::HideBanner() { ActiveRoute().HideBanner(); }

bool AdsUtils::CheckStageCanShowInterstitial() {
  const int required =
      FirebaseRemoteConfigHelper::GetInt(RemoteConfigKey::show_ad_stage_played, kDefaultStagesBeforeInterstitials);
  const int played = UserStageProgress::Instance().Data().stagesPlayed;
  Log::Info("requirePlayedStageToShowAd:{}. stagesPlayed:{}", required, played);
  // With the default of 2, one played stage gives false and two give true.
  return played >= required;
}

bool AdsUtils::CanShowInterstitial() {
  // The in-house route asks for both conditions; the other route asks for the stage gate alone.
  return AdsManager::Instance().HasEnoughTimeBetweenInterstitial() && CheckStageCanShowInterstitial();
}

}  // namespace shelfwise
