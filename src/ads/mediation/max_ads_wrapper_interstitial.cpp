/*
 * Loads an interstitial ahead of time and shows it on a later call, with a new object for each
 * load. The newest load lives in `currentInterstitialAd`; showing copies it to
 * `showingInterstitialAd`, so the next one can load while the first is still on screen.
 * `OnInterstitialEvent` sends each SDK event to the right one of the two, and a timeout ends loads
 * that get no answer.
 */
#include "ads/foreground_wait.h"
#include "ads/mediation/max_ad_id.h"
#include "ads/mediation/max_ads_wrapper.h"

namespace shelfwise {

void MAXAdsWrapper::RequestInterstitialNoShow(AdPlacement::Type placement, InterstitialDelegate onAdLoaded,
                                              bool /*showLoading*/) {
  const auto adUnitId = MAXAdID::TryGetAdID(placement);
  if (!adUnitId) return onAdLoaded(false);
  if (currentInterstitialAd && currentInterstitialAd->CanShow()) return onAdLoaded(true);

  currentInterstitialAd = std::make_shared<InterstitialAdObject>(
      InterstitialAdObject{{AdObjectState::Loading, placement}, std::move(onAdLoaded)});
  Sdk().LoadAd(SdkAdFormat::Interstitial, *adUnitId);
  coTimeoutInterstitial = CoTimeoutInterstitial(currentInterstitialAd);
  Events().onInterAdRequestedEvent.Raise(placement);
}

Task<> MAXAdsWrapper::CoTimeoutInterstitial(std::shared_ptr<InterstitialAdObject> ad) {
  co_await ForegroundSeconds(TIMEOUT_LOADINTERAD_SEC());
  // A successful load does not cancel the wait, so this check is what keeps a ready advertisement
  // from being failed when the time is up.
  if (ad->state != AdObjectState::Loading) co_return;
  ad->EndLoad(AdObjectState::LoadFailed, false);
  Events().onInterAdSelfTimeoutEvent.Raise(ad->adPlacementType, "Self Timeout");
}

void MAXAdsWrapper::ShowInterstitial(AdPlacement::Type placement, InterstitialDelegate onAdClosed) {
  // Both views must agree: the object's own state and the SDK's readiness. If either says no, the
  // caller gets false and the object stays as it was.
  if (!currentInterstitialAd || !currentInterstitialAd->CanShow() || !IsReady(SdkAdFormat::Interstitial, placement)) {
    return onAdClosed(false);
  }
  showingInterstitialAd = currentInterstitialAd;
  showingInterstitialAd->onAdClosed = std::move(onAdClosed);
  showingInterstitialAd->state = AdObjectState::Showing;
  Show(SdkAdFormat::Interstitial, placement, &MAXAdsWrapper::OnInterstitialEvent);
}

void MAXAdsWrapper::OnInterstitialEvent(const SdkAdEvent& event) {
  using enum SdkAdEvent::Type;
  OrEmpty(currentInterstitialAd, "currentInterstitialAd is null", "Creating new inter ad object");
  const bool isAboutLoad = event.type == Loaded || event.type == LoadFailed;
  // Display events fall back to the current object when nothing has been shown yet. The copied
  // pointer keeps the object alive if a delegate starts a new request.
  const auto ad = isAboutLoad || !showingInterstitialAd ? currentInterstitialAd : showingInterstitialAd;
  const AdPlacement::Type placement = ad->adPlacementType;

  switch (event.type) {
    case Loaded:
      ad->EndLoad(AdObjectState::Ready, true);
      return Events().onInterAdLoadedEvent.Raise(placement, event.info);
    case LoadFailed:
      // Cancelled before `EndLoad`, whose delegate may request again at once. In the other order
      // this would cancel the timeout of that new request.
      coTimeoutInterstitial.Cancel();
      ad->EndLoad(AdObjectState::LoadFailed, false);
      return Events().onInterAdLoadFailedEvent.Raise(placement, event.error);
    case Displayed:
      ad->state = AdObjectState::Shown;
      return Events().onInterAdDisplayedEvent.Raise(placement, event.info);
    case DisplayFailed:
      ad->EndShow(AdObjectState::ShowFailed, false);
      return Events().onInterAdDisplayFailedEvent.Raise(placement, event.error);
    case Hidden:
      ad->EndShow(AdObjectState::Closed, true);
      return Events().onInterAdHiddenEvent.Raise(placement, event.info);
    case Clicked:
      return Events().onInterAdClickedEvent.Raise(placement, event.info);
    case RevenuePaid:
      return Events().onInterAdRevenuePaidEvent.Raise(placement, event.info);
    default:
      return;
  }
}

}  // namespace shelfwise
