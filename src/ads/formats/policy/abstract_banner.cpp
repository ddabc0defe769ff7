/*
 * Decides when a banner is requested, shown, hidden or retried, through virtual steps that a
 * network extends. ShowBanner either shows the banner at hand or starts a load, and the network's
 * news comes back through Report, which updates the state before listeners hear of it. Two flags
 * steer this: isBannerOpened holds what the game wants, isRequestedOrShown whether a request is
 * under way or the banner is up.
 */
#include "ads/formats/policy/abstract_banner.h"

#include "ads/formats/config/network_factory.h"
#include "ads/formats/manager/vorel_ads_manager.h"

namespace shelfwise {

void AbstractBanner::ShowBanner(const std::string& placementID, BannerOptions options) {
  isBannerOpened = true;
  AdData& ad = bannerAdData.adData;
  if (placementID.empty() && !ad.AdID.empty()) return ShowNetworkBanner();
  if (CheckIfCanShowBanner(placementID, options)) {
    if (!isRequestedOrShown) ShowNetworkBanner();
    return;
  }

  const std::string id = NetworkFactory::GetNetWorkAdID(placementID);
  if (id.empty()) return Log::Warning("The banner placement \"{}\" has no ad unit", placementID);
  // Hiding comes before the new id and options are stored, so that ToggleBackground is still given
  // the old position.
  if (!ad.AdID.empty() && ad.AdID != id) HideNetworkBanner();  // Nothing could reach it afterwards.
  ad.PlacementID = placementID;
  ad.AdID = id;
  bannerOptions = options;
  LoadNetworkBanner();
}

void AbstractBanner::HideBanner() {
  isBannerOpened = false;
  if (!bannerAdData.adData.AdID.empty()) HideNetworkBanner();
}

bool AbstractBanner::CheckIfCanShowBanner(const std::string& placementID, BannerOptions options) const {
  const bool sameUnit = bannerAdData.adData.AdID == NetworkFactory::GetNetWorkAdID(placementID);
  return sameUnit && options == bannerOptions && CanShowBanner();
}

void AbstractBanner::LoadNetworkBanner() {
  isRequestedOrShown = true;
  bannerAdData.BeginLoad();
  // Zero marks a load that is still to be timed: OnBannerAdLoaded measures only when it finds
  // zero.
  bannerAdData.adData.LoadTime = 0;
}

void AbstractBanner::ShowNetworkBanner() {
  Log::Info("Show Network Banner");
  isRequestedOrShown = true;
  ToggleBackground(true);
}

void AbstractBanner::HideNetworkBanner() {
  isRequestedOrShown = false;
  ToggleBackground(false);
}

void AbstractBanner::DestroyNetworkBanner() {
  // The qualified call skips a network's override, so just the flag and the background change
  // here.
  AbstractBanner::HideNetworkBanner();
  bannerAdData.Reset();
}

void AbstractBanner::ToggleBackground(bool on) const {
  VorelAdsManager::Instance().ToggleBannerBackGround(on, BannerSizeInPixels, bannerOptions.position);
}

void AbstractBanner::Report(AdHappening happening) {
  AdData& ad = bannerAdData.adData;
  if (happening == AdHappening::Loaded) OnBannerAdLoaded();
  if (happening == AdHappening::LoadFailed) OnBannerAdLoadedFail();
  if (happening == AdHappening::Clicked && ad.PlacementID.empty()) ad.PlacementID = GroupCode(AdFormat::Banner);
  VorelAdsManagerCallbacks::Raise(happening, ad);
}

void AbstractBanner::OnBannerAdLoaded() {
  bannerAdData.Reset();
  bannerAdData.Status = AdStatus::Loaded;
  // The game may have hidden the banner while it was loading, so its wish is read again. Hiding
  // also clears isRequestedOrShown, which lets a later ShowBanner for the same unit show this one.
  if (isBannerOpened) {
    ShowNetworkBanner();
  } else {
    HideNetworkBanner();
  }
  AdData& ad = bannerAdData.adData;
  if (ad.LoadTime == 0) ad.MeasureLoadTime();  // The network's own refreshes have no request to be timed from.
  Log::Info("Banner_{}_Loaded_Successed_In_{}", ad.PlacementID, ad.LoadTime);
}

void AbstractBanner::OnBannerAdLoadedFail() {
  // Cleared so that ShowBanner does not take the failed request for one still under way.
  isRequestedOrShown = false;
  bannerAdData.FailLoad(VorelAdsManager::Instance().BannerSetting(), AdSlot::RetryClock::Game,
                        {this, &AbstractBanner::LoadNetworkBanner});
}

}  // namespace shelfwise
