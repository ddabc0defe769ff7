/*
 * Loads and shows app-open advertisements through the mediation SDK, and answers callers through
 * the delegates kept with each load. A request puts a fresh object in `appOpenAdObject`, and an
 * SDK event, a show or the timeout ends its load. Showing copies the pointer to
 * `showingAppOpenAdObject`, so a request made during the show can replace the loading object while
 * display events still reach the one on screen.
 */
#include "ads/foreground_wait.h"
#include "ads/mediation/max_ad_id.h"
#include "ads/mediation/max_ads_wrapper.h"

namespace shelfwise {
namespace {

/// Generous, because nobody waits for it: the start-up has a shorter budget of its own.
constexpr float kLoadTimeoutSeconds = 30;

using Result = RewardResult::Type;

}  // namespace

void MAXAdsWrapper::RequestAppOpenAd(AdPlacement::Type placement, RewardDelegate onAdLoaded) {
  const auto adUnitId = MAXAdID::TryGetAdID(placement);
  if (!adUnitId) return onAdLoaded({Result::LoadFailed});
  currentAppOpenAdPlacement = placement;
  if (appOpenAdObject && appOpenAdObject->CanShow()) return onAdLoaded({Result::Finished});

  appOpenAdObject =
      std::make_shared<AppOpenAdObject>(AppOpenAdObject{{AdObjectState::Loading, placement}, std::move(onAdLoaded)});
  Sdk().LoadAd(SdkAdFormat::AppOpen, *adUnitId);
  CoTimeoutAppOpen(appOpenAdObject);
  Events().onAOAdRequestedEvent.Raise(placement);
}

// Holds the object it was started for instead of reading the member, so the timeout of an earlier
// request cannot fail a later one. When a second request replaces an object that is still loading,
// this wait is what answers the first caller.
Task<> MAXAdsWrapper::CoTimeoutAppOpen(std::shared_ptr<AppOpenAdObject> ad) {
  co_await ForegroundSeconds(kLoadTimeoutSeconds);
  if (ad->state == AdObjectState::Loading) ad->EndLoad(AdObjectState::LoadFailed, {Result::LoadFailed});
}

void MAXAdsWrapper::ShowAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdClosed) {
  if (!appOpenAdObject || !IsReady(SdkAdFormat::AppOpen, placement)) return onAdClosed(false);
  showingAppOpenAdObject = appOpenAdObject;
  // The SDK is ready a moment before its word of the load gets here.
  showingAppOpenAdObject->EndLoad(AdObjectState::Showing, {Result::Finished});
  showingAppOpenAdObject->onAdClosed = std::move(onAdClosed);
  Show(SdkAdFormat::AppOpen, placement, &MAXAdsWrapper::OnAppOpenEvent);
}

void MAXAdsWrapper::OnAppOpenEvent(const SdkAdEvent& event) {
  using enum SdkAdEvent::Type;
  // These are copies because the delegates run by `EndLoad` and `EndShow` may request again, as
  // `ShowAdOnAppResume::OnAdClosed` does, and so change the members. The event raised afterwards
  // still carries the placement read here.
  const auto loading = appOpenAdObject;
  const auto showing = showingAppOpenAdObject;
  const AdPlacement::Type placement = currentAppOpenAdPlacement;

  switch (event.type) {
    case Loaded:
      if (loading) loading->EndLoad(AdObjectState::Ready, {Result::Finished});
      return Events().onAOAdLoadedEvent.Raise(placement, event.info);
    case LoadFailed:
      if (loading) loading->EndLoad(AdObjectState::LoadFailed, {Result::LoadFailed});
      return Events().onAOAdLoadFailedEvent.Raise(placement, event.error);
    case Displayed:
      if (showing) showing->state = AdObjectState::Shown;
      return Events().onAOAdDisplayEvent.Raise(placement, event.info);
    case DisplayFailed:
      if (showing) showing->EndShow(AdObjectState::ShowFailed, false);
      return Events().onAOAdDisplayFailedEvent.Raise(placement, event.error);
    case Hidden:
      if (showing) showing->EndShow(AdObjectState::Closed, true);
      return Events().onAOAdHiddenEvent.Raise(placement, event.info);
    case Clicked:
      return Events().onAOAdClickedEvent.Raise(placement, event.info);
    case RevenuePaid:
      return Events().onAOAdRevenuePaidEvent.Raise(placement, event.info);
    default:
      return;
  }
}

}  // namespace shelfwise
