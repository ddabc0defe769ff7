/// The in-house manager's adapter for the mediation SDK. Each format has a source file of its own.
#pragma once

#include <map>
#include <memory>

#include "ads/mediation/ad_object.h"
#include "ads/mediation/max_ad_events.h"

namespace shelfwise {

/// The SDK may never answer, so every full-screen load and show has a time-out. They run in real time, because requests
/// also come from under popups that stop game time.
class MAXAdsWrapper : public IAdsNetworkHelper {
 public:
  enum class InitializeStatus { None, Initializing, Failed, Successful };
  /// The configuration is null when the initialisation failed.
  using InitializedCallback = Callback<void(const SdkConfiguration*)>;

  static constexpr auto kTemplatePath = "QuorRes/MAXAdsWrapper";

  bool initializeAutomatically = true;
  bool enableVerboseLogging = false;

  /// Null until the manager has made it.
  static MAXAdsWrapper* Instance();
  static MAXAdEvents& Events();
  /// In seconds.
  static float& TIMEOUT_LOADINTERAD_SEC();
  static float& TIMEOUT_LOADREWARDAD();
  static void ShowMediationDebugger();

  /// Starts the SDK, whose own consent flow runs as part of that. Later calls do nothing.
  void Initialize();
  /// Calls back at once when the outcome is known, else when the SDK reports, which may be never.
  void CheckInitialized(InitializedCallback callback);

  using IAdsNetworkHelper::ShowBanner;
  /// Does not answer while that placement's banner is loading or showing.
  void ShowBanner(AdPlacement::Type placement, BannerTransform bannerTransform,
                  InterstitialDelegate onAdLoaded) override;
  void HideBanner() override;
  void DestroyBanner() override;

  void ShowInterstitial(AdPlacement::Type placement, InterstitialDelegate onAdClosed) override;
  void RequestInterstitialNoShow(AdPlacement::Type placement, InterstitialDelegate onAdLoaded,
                                 bool showLoading) override;

  /// The SDK has no such format: both fail.
  void RequestInterstitialRewardedNoShow(AdPlacement::Type placement, RewardDelegate onAdLoaded) override;
  void ShowInterstitialRewarded(AdPlacement::Type placement, RewardDelegate onAdClosed) override;

  void Reward(AdPlacement::Type placement, RewardDelegate onFinish) override;
  void RequestRewardAd(AdPlacement::Type placement, RewardDelegate onFinish) override;

  void RequestAppOpenAd(AdPlacement::Type placement, RewardDelegate onAdLoaded) override;
  void ShowAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdClosed) override;

 protected:
  void Awake() override;

 private:
  using EventHandler = void (MAXAdsWrapper::*)(const SdkAdEvent&);

  static MediationSdk& Sdk();
  static bool IsReady(SdkAdFormat format, AdPlacement::Type placement);
  /// Stands in for an advertisement that the SDK reports on although nobody asked for it.
  template <class Ad>
  static Ad& OrEmpty(std::shared_ptr<Ad>& ad, const char* missing, const char* creating);

  void OnSdkInitialized(const SdkConfiguration& configuration);
  void Listen(SdkAdFormat format, EventHandler handler);
  /// Hands the show to the SDK. One that does not appear in time reaches `handler` as a display failure.
  void Show(SdkAdFormat format, AdPlacement::Type placement, EventHandler handler);
  Task<> CoTimeoutDisplay(EventHandler handler);

  void OnBannerEvent(const SdkAdEvent& event);
  void OnBannerLoaded(const SdkAdInfo& info);
  void OnBannerLoadFailed(const SdkError& error);

  Task<> CoTimeoutInterstitial(std::shared_ptr<InterstitialAdObject> ad);
  void OnInterstitialEvent(const SdkAdEvent& event);

  RewardAdObject& RewardAd();
  Task<> CoRequestReward(AdPlacement::Type placement, std::string adUnitId, RewardDelegate onFinish);
  void OnRewardedEvent(const SdkAdEvent& event);

  Task<> CoTimeoutAppOpen(std::shared_ptr<AppOpenAdObject> ad);
  void OnAppOpenEvent(const SdkAdEvent& event);

  InitializeStatus initializeStatus = InitializeStatus::None;
  SdkConfiguration _sdkConfiguration;
  Signal<const SdkConfiguration*> onInitialized;
  std::map<SdkAdFormat, TaskHandle> displayTimeouts;

  // A request replaces the current object, so the one that is on the screen is kept apart until it closes.
  std::shared_ptr<BannerAdObject> currentBannerAd;
  std::shared_ptr<InterstitialAdObject> currentInterstitialAd;
  std::shared_ptr<InterstitialAdObject> showingInterstitialAd;
  std::shared_ptr<RewardAdObject> currentRewardAd;
  std::shared_ptr<AppOpenAdObject> appOpenAdObject;
  std::shared_ptr<AppOpenAdObject> showingAppOpenAdObject;
  AdPlacement::Type currentAppOpenAdPlacement;
  TaskHandle coTimeoutInterstitial;
  TaskHandle coRequestReward;
};

template <class Ad>
Ad& MAXAdsWrapper::OrEmpty(std::shared_ptr<Ad>& ad, const char* missing, const char* creating) {
  if (!ad) {
    Log::Info("{}", missing);
    Log::Info("{}", creating);
    ad = std::make_shared<Ad>();
  }
  return *ad;
}

}  // namespace shelfwise
