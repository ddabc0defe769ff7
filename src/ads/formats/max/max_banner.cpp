/*
 * Drives one banner of the mediation SDK, identified by the ad unit in `bannerAdData`. Loading
 * creates the banner afresh with the requested position and size, and showing and hiding then act
 * on that same unit. Events come back through the channel, are copied into the record and are
 * passed to the base class.
 */
#include "ads/formats/max/max_banner.h"

#include "ads/flag_text.h"
#include "ads/formats/core/test_key.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

SdkBannerPosition ToSdk(BannerPosition position) {
  switch (position) {
    case BannerPosition::Bottom:
      return SdkBannerPosition::BottomCenter;
    case BannerPosition::BottomLeft:
      return SdkBannerPosition::BottomLeft;
    case BannerPosition::BottomRight:
      return SdkBannerPosition::BottomRight;
    case BannerPosition::TopLeft:
      return SdkBannerPosition::TopLeft;
    case BannerPosition::TopRight:
      return SdkBannerPosition::TopRight;
    // Every position not listed above ends at the top centre.
    default:
      return SdkBannerPosition::TopCenter;
  }
}

}  // namespace

void MaxBanner::LoadNetworkBanner() {
  AbstractBanner::LoadNetworkBanner();
  // Listening starts before the banner is created, so that its first events are heard. It also
  // makes `CanShowBanner` true from here on.
  channel.Listen();
  MediationSdk& sdk = Service<MediationSdk>();
  // The old banner goes first, so that a new position or size applies to a newly made one.
  sdk.DestroyBanner(AdUnit());
  sdk.CreateBanner(AdUnit(), ToSdk(bannerOptions.position));
  sdk.SetBannerExtraParameter(AdUnit(), "adaptive_banner", FlagText(bannerOptions.size == BannerSize::Adaptive));
}

void MaxBanner::ShowNetworkBanner() {
  MediationSdk& sdk = Service<MediationSdk>();
  const float density = sdk.GetScreenDensity();
  // A density of 0 is replaced by 1, which avoids a division by zero and leaves the size as it is.
  BannerSizeInPixels = sdk.GetBannerLayoutSize(AdUnit()) / (density == 0 ? 1 : density);
  sdk.ShowBanner(AdUnit());
  AbstractBanner::ShowNetworkBanner();
}

void MaxBanner::HideNetworkBanner() {
  AbstractBanner::HideNetworkBanner();
  Service<MediationSdk>().HideBanner(AdUnit());
}

void MaxBanner::ManualRefreshBanner() { Service<MediationSdk>().LoadBanner(AdUnit()); }
void MaxBanner::ToggleAutoRefreshBanner(bool on) { Service<MediationSdk>().SetBannerAutoRefresh(AdUnit(), on); }

void MaxBanner::OnSdkEvent(const SdkAdEvent& event) {
  const auto happening = MaxChannel::HappeningOf(event);
  // The channel hears the events of all banners, so those of other ad units are dropped here.
  if (!happening || event.info.adUnitIdentifier != AdUnit()) return;
  MaxChannel::Record(event, bannerAdData.adData);
  Report(*happening);
}

void MaxBanner::Update() {
  if (!TestKeyDown('B')) return;
  const Vec2 size = Service<MediationSdk>().GetBannerLayoutSize(AdUnit());
  Log::Info("Get Banner Size {} {}", size.x, size.y);
}

}  // namespace shelfwise
