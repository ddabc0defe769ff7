/*
 * Keeps one banner in `currentBannerAd` and drives it by its state: created as `Loading`,
 * `Showing` once the SDK has loaded it, `Closed` while hidden, `LoadFailed` after an error. Hiding
 * keeps the object so that the same placement can come back without being created again, while
 * destroying forgets it. SDK events enter through `OnBannerEvent`, which makes sure there is an
 * object before the load handlers dereference it.
 */
#include "ads/mediation/max_ad_id.h"
#include "ads/mediation/max_ads_wrapper.h"

namespace shelfwise {
namespace {

SdkBannerPosition ToSdkPosition(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return SdkBannerPosition::TopCenter;
    case AdPosition::TopLeft:
      return SdkBannerPosition::TopLeft;
    case AdPosition::TopRight:
      return SdkBannerPosition::TopRight;
    case AdPosition::BottomLeft:
      return SdkBannerPosition::BottomLeft;
    case AdPosition::BottomRight:
      return SdkBannerPosition::BottomRight;
    case AdPosition::Center:
      return SdkBannerPosition::Centered;
    // Any position not listed above ends up at the bottom centre.
    default:
      return SdkBannerPosition::BottomCenter;
  }
}

}  // namespace

void MAXAdsWrapper::ShowBanner(AdPlacement::Type placement, BannerTransform bannerTransform,
                               InterstitialDelegate onAdLoaded) {
  const auto adUnitId = MAXAdID::TryGetAdID(placement);
  if (!adUnitId) return onAdLoaded(false);

  if (currentBannerAd && currentBannerAd->adPlacementType == placement) {
    // Hidden earlier, so the existing banner is shown again and the caller is answered at once.
    // The new delegate replaces the old one and will hear of later refreshes.
    if (currentBannerAd->state == AdObjectState::Closed) {
      currentBannerAd->state = AdObjectState::Showing;
      currentBannerAd->onAdLoaded = onAdLoaded;
      Sdk().ShowBanner(*adUnitId);
      return onAdLoaded(true);
    }
    // A banner that is loading or on screen is left as it is. Only a failed one falls through and
    // is created anew.
    if (currentBannerAd->state != AdObjectState::LoadFailed) return;
  }

  currentBannerAd = std::make_shared<BannerAdObject>(BannerAdObject{{AdObjectState::Loading, placement}, onAdLoaded});
  Sdk().CreateBanner(*adUnitId, ToSdkPosition(bannerTransform.adPosition));
  Sdk().SetBannerBackgroundColor(*adUnitId, kBlack);
  Events().onBannerAdRequestedEvent.Raise(placement);
}

void MAXAdsWrapper::HideBanner() {
  if (!currentBannerAd) return;
  if (const auto adUnitId = MAXAdID::TryGetAdID(currentBannerAd->adPlacementType)) Sdk().HideBanner(*adUnitId);
  // Set even when no id is found. A load that ends after this finds `Closed` and does not put the
  // banner on the screen.
  currentBannerAd->state = AdObjectState::Closed;
}

void MAXAdsWrapper::DestroyBanner() {
  if (!currentBannerAd) return;
  if (const auto adUnitId = MAXAdID::TryGetAdID(currentBannerAd->adPlacementType)) Sdk().DestroyBanner(*adUnitId);
  currentBannerAd = nullptr;
}

void MAXAdsWrapper::OnBannerEvent(const SdkAdEvent& event) {
  const auto placement = OrEmpty(currentBannerAd, "currentBannerAd is null.", "New ad will be created").adPlacementType;
  using enum SdkAdEvent::Type;
  switch (event.type) {
    case Loaded:
      return OnBannerLoaded(event.info);
    case LoadFailed:
      return OnBannerLoadFailed(event.error);
    case Clicked:
      return Events().onBannerAdClickedEvent.Raise(placement, event.info);
    case RevenuePaid:
      return Events().onBannerAdRevenuePaidEvent.Raise(placement, event.info);
    case Expanded:
      return Events().onBannerAdExpandedEvent.Raise(placement, event.info);
    case Collapsed:
      return Events().onBannerAdCollapsedEvent.Raise(placement, event.info);
    default:
      return;
  }
}

void MAXAdsWrapper::OnBannerLoaded(const SdkAdInfo& info) {
  // The copy keeps the object alive if the delegate destroys the banner, and the event below still
  // has its placement.
  const auto ad = currentBannerAd;
  if (ad->state != AdObjectState::Closed) {
    ad->state = AdObjectState::Showing;
    Sdk().ShowBanner(info.adUnitIdentifier);  // Before the caller hears, who may hide it again.
    ad->onAdLoaded(true);
  }
  Events().onBannerAdLoadedEvent.Raise(ad->adPlacementType, info);
}

void MAXAdsWrapper::OnBannerLoadFailed(const SdkError& error) {
  const auto ad = currentBannerAd;
  // For a banner that is not hidden, failures in a row are reported once, until a load or a new
  // banner changes the state.
  if (ad->state == AdObjectState::LoadFailed) return;
  // A hidden banner stays `Closed`, or the SDK's next refresh would bring it back on the screen.
  if (ad->state != AdObjectState::Closed) ad->state = AdObjectState::LoadFailed;
  ad->onAdLoaded(false);
  Events().onBannerAdLoadFailedEvent.Raise(ad->adPlacementType, error);
}

}  // namespace shelfwise
