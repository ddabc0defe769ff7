/*
 * Feeds the booster from the manager's loaded events: each event's revenue is turned into an eCPM
 * and passed to the booster, which keeps the first one per format as its floor. The booster is
 * initialised before either subscription is made.
 */
#include "ads/booster/booster_start.h"

#include "ads/booster/ads_booster_revenue.h"
#include "ads/formats/core/vorel_ads_manager_callbacks.h"
#include "engine/player.h"
#include "engine/random.h"

namespace shelfwise {
namespace {

// Micros for one show, times 1000 shows, over 1000000 micros to the unit, leaves a division by
// 1000: 20000 micros give an eCPM of 20.
constexpr float kMicrosPerEcpm = 1000;

/// From `min` up to but not including `max`.
struct MadeUpEcpm {
  int min;
  int max;
};
// Yields 20 or 21.
constexpr MadeUpEcpm kDevelopmentInterstitial{20, 22};
constexpr MadeUpEcpm kDevelopmentRewarded{45, 70};

float EcpmOf(const AdData& ad, MadeUpEcpm madeUp) {
  if (Player::IsDevelopmentBuild()) return static_cast<float>(Random::Shared().Range(madeUp.min, madeUp.max));
  return static_cast<float>(ad.RevenueInitMicros) / kMicrosPerEcpm;
}

}  // namespace

void InitAdsBooster() {
  AdsBoosterRevenue& booster = AdsBoosterRevenue::Instance();
  // Guards the subscriptions below as well as Init, which ignores later calls by itself.
  if (booster.Initalize()) return;
  Log::Info("Init Ads Revenue Boost");
  booster.Init();
  VorelAdsManagerCallbacks::Interstitial::OnInterstitialLoadedEvent().Subscribe(&booster, [&booster](const AdData& ad) {
    booster.ActivateInterstitialBooster(EcpmOf(ad, kDevelopmentInterstitial));
  });
  VorelAdsManagerCallbacks::Rewarded::OnRewardedLoadedEvent().Subscribe(
      &booster, [&booster](const AdData& ad) { booster.ActivateRewardBooster(EcpmOf(ad, kDevelopmentRewarded)); });
}

}  // namespace shelfwise
