/// The one component through which the second ad manager reaches a mediation network.
#pragma once

#include "ads/formats/policy/abstract_banner.h"
#include "ads/formats/policy/abstract_interstitial.h"
#include "ads/formats/policy/abstract_open_ad.h"
#include "ads/formats/policy/abstract_policy_flow.h"
#include "ads/formats/policy/abstract_rewarded.h"
#include "ads/formats/policy/abstract_rewarded_interstitial.h"

namespace shelfwise {

/// The network's formats, wired by its template.
struct ComponentData {
  // The template has to fill these in before the first request, because the manager's methods use
  // them without testing them.
  Ref<AbstractPolicyFlow> privacyFlow;
  Ref<AbstractBanner> bannerAd;
  Ref<AbstractOpenAd> openAd;
  Ref<AbstractInterstitial> interstitialAd;
  Ref<AbstractRewarded> rewardedAd;
  Ref<AbstractRewardedInterstitial> rewardedInterstitialAd;
};

/// It hands each request to its format in `adComponents`, where the request is described.
class AbstractNetworkAdsManager : public Component {
 public:
  ComponentData adComponents;

  /// Starts the network's SDK, which may never become ready.
  virtual void Initialize() = 0;
  virtual void OpenDebuggerMenu() = 0;

  // Turns true when OnInitializeCompleted is called, not when Initialize returns, and nothing in
  // this class turns it back. The requests below do not test it, so a caller who depends on
  // readiness has to ask first.
  bool IsInitialized() const { return InitCompleted; }
  void OnInitializeCompleted() { InitCompleted = true; }

  void ShowConsentForm(Callback<void(bool)> onShown) { adComponents.privacyFlow->ShowConsentForm(std::move(onShown)); }
  bool IsUserInGDPRGeography() const { return adComponents.privacyFlow->IsUserInGDPRGeography(); }
  // The base flow's ResetForm is empty, so this has an effect only where a network's flow
  // overrides it.
  void ResetConsentFormValue() { adComponents.privacyFlow->ResetForm(); }

  void ShowBanner(const std::string& placementID, BannerOptions options) {
    adComponents.bannerAd->ShowBanner(placementID, options);
  }
  void HideBanner() { adComponents.bannerAd->HideBanner(); }
  // The banner and its state outlast this call, and IsBannerOn keeps its answer; HideBanner is the
  // one that takes it off the screen.
  void DestroyBanner() { adComponents.bannerAd->DestroyBanner(); }
  // Gives the game's wish and not the banner's state: it is true from ShowBanner on, even while
  // the load is running or after it has failed.
  bool IsBannerOn() const { return adComponents.bannerAd->IsBannerOn(); }
  void ToggleAutoRefreshBanner(bool on) { adComponents.bannerAd->ToggleAutoRefreshBanner(on); }
  void ManualRefreshBanner() { adComponents.bannerAd->ManualRefreshBanner(); }

  void PreloadOpenAd() { adComponents.openAd->PreloadOpenAd(); }
  void LoadOpenAd(const std::string& placementID) { adComponents.openAd->LoadOpenAd(placementID); }
  // A request made while an advertisement is on screen starts no second show; its callback waits
  // for the same close.
  void ShowOpenAd(const std::string& placementID, Callback<> onAdClosed) {
    adComponents.openAd->ShowOpenAd(placementID, std::move(onAdClosed));
  }
  // Not const, because asking fills in the slot's ad unit id when that is still empty.
  bool IsOpenAdAvailable() { return adComponents.openAd->IsOpenAdReadyToShow(); }
  bool IsShowingOpenAd() const { return adComponents.openAd->IsShowingOpenAd(); }

  void PreloadInterstitial() { adComponents.interstitialAd->PreloadInterstitial(); }
  void LoadInterstitial(const std::string& placementID) { adComponents.interstitialAd->LoadInterstitial(placementID); }
  void ShowInterstitial(const std::string& placementID, Callback<> onAdClosed, float minLoadingTime) {
    adComponents.interstitialAd->ShowInterstitial(placementID, std::move(onAdClosed), minLoadingTime);
  }
  // Speaks of the advertisement only. ShowInterstitial also applies the spacing, so
  // HasEnoughTimePassedSinceLastInter must hold too before a show is accepted.
  bool CanShowInterstitial(const std::string& placementID) {
    return adComponents.interstitialAd->IsInterstitialReadyToShow(placementID);
  }
  bool HasEnoughTimePassedSinceLastInter() const {
    return adComponents.interstitialAd->HasEnoughTimePassedSinceLastInter();
  }
  // Sets the elapsed time to zero, so the next show has to wait out the whole interval from now.
  void ResetTimeBetweenInterCountDown() { adComponents.interstitialAd->ResetTimeBetweenInterCountDown(); }
  bool IsShowingInterstitial() const { return adComponents.interstitialAd->IsShowingInter(); }

  void PreloadRewardedAd() { adComponents.rewardedAd->PreloadRewardedAds(); }
  // While a load cycle is running, this only marks another one to follow it.
  void LoadRewarded(const std::string& placementID) { adComponents.rewardedAd->LoadReward(placementID); }
  // `onFinished` gets false without a show if another rewarded request is still in progress.
  void ShowRewarded(const std::string& placementID, Callback<void(bool)> onFinished, float minLoadingTime) {
    adComponents.rewardedAd->ShowRewarded(placementID, std::move(onFinished), minLoadingTime);
  }
  bool CanShowRewardedAd(const std::string& placementID) {
    return adComponents.rewardedAd->IsRewardedReadyToShow(placementID);
  }
  bool IsShowingRewarded() const { return adComponents.rewardedAd->IsShowingRewarded(); }

 private:
  bool InitCompleted = false;
};

}  // namespace shelfwise
