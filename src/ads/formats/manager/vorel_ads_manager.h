/// The second ad manager: the gates that all its formats share, and the overlay that stops the game for them.
#pragma once

#include <optional>
#include <string>

#include "ads/formats/config/ads_remote_config_manager.h"
#include "ads/formats/manager/vorel_settings.h"
#include "engine/callback.h"

namespace shelfwise {

class AbstractNetworkAdsManager;
class Image;
struct AdsNetworkSetting;

/// A request is refused until the manager is initialised, for a placement that is switched off remotely, and, unless it
/// is for a reward, while advertisements are removed. A refused show answers its caller at once.
class VorelAdsManager : public Component {
 public:
  static constexpr auto kTemplatePath = "VorelAdsManager";
  static constexpr auto kBannerBackgroundPath = "BannerBackGroundCanvas";

  SettingData generalSetting;
  RemoteConfigSettingData remoteConfigSetting;
  SplashOpenSetting splashOpenSetting;
  BannerSettingData bannerSetting;
  OpenAdSettingData openAdSetting;
  InterstitialSettingData interstitialSetting;
  RewardedSettingData rewardedSetting;
  bool logAdInfoDebug = false;

  /// Made from its template when there is none.
  static VorelAdsManager& Instance();

  // Start-up, in vorel_start_up.cpp.

  /// Starts the network and shows the splash advertisement, then calls back: with false when there is no network to
  /// start. Later calls do nothing and are never answered.
  void Initialize(Callback<void(bool)> onInitialized);
  /// True from the end of the wait for the network, even when that timed out.
  bool IsItitialized() const { return isInitialized; }
  void PreloadAds();

  // Settings and state.

  RemoteConfigSettingData& RemoteConfigSetting() { return remoteConfigSetting; }
  BannerSettingData& BannerSetting() { return bannerSetting; }
  OpenAdSettingData& OpenAdSetting() { return openAdSetting; }
  InterstitialSettingData& InterstitialSetting() { return interstitialSetting; }
  RewardedSettingData& RewardedSetting() { return rewardedSetting; }
  bool LogAdInfoDebug() const { return logAdInfoDebug; }
  /// Logs the warning when `logAdInfoDebug` is on.
  static void WarnInDebug(const std::string& message);
  /// Null when the asset is missing.
  const AdsNetworkSetting* AdsSetting();

  void SetRemoveAd(bool removed);
  void SetRemoveAdDataFromSave();
  /// Counts one more start-up of this manager.
  static void SetGameSession();
  static int GetGameSession();
  bool CanShowAds() const { return !isAdRemoved; }
  bool CanShowAdWithPlacementID(const std::string& placementID) const;
  static bool CanConnectToInternet();

  /// Covers the screen, hides the banner and stops game time; off puts all three back as they were.
  void ToggleLoading(bool on);
  bool IsLoadingOn() const { return _isLoadingOn; }

  // The banner.

  void ShowBanner(const std::string& placementID, bool collapsible, BannerSize size, BannerPosition position);
  /// Shows the last banner again.
  void RestoreBanner();
  void HideBanner();
  void DestroyBanner();
  bool IsBannerOn() const;
  void ToggleAutoRefreshBanner(bool on);
  void ManualRefreshBanner();
  /// Made on first use; null when its template is missing.
  Image* GetBannerBackGroundImage();
  /// `bannerSize` is in pixels.
  void ToggleBannerBackGround(bool on, Vec2 bannerSize, BannerPosition position);

  // App-open advertisements.

  void LoadOpenAd(const std::string& placementID);
  void ShowOpenAd(const std::string& placementID, Callback<> onAdClosed);
  bool CanShowOpenAd(const std::string& placementID = {}) const;
  bool IsShowingOpenAd() const;
  void SetShowAdOnResume(bool show) { openAdSetting.ShowAdResume = show; }
  void BlockResumeAdForNextResumes(int count) { openAdSetting.IgnoreShowAdResumeCount = count; }

  // Interstitials.

  void LoadInterstitial(const std::string& placementID);
  /// `onAdClosed` runs a second after the advertisement has appeared. `minLoadingTime` real seconds pass before it
  /// does.
  void ShowInterstitial(const std::string& placementID, Callback<> onAdClosed, float minLoadingTime);
  bool CanShowInterstitialAd(const std::string& placementID = {}) const;
  bool HasEnoughTimePassedSinceLastInter() const;
  bool IsShowingInterstitial() const;
  void ResetTimeBetweenInterTimeCountDown();

  // Rewarded advertisements.

  void LoadReward(const std::string& placementID);
  void ShowReward(const std::string& placementID, Callback<void(bool)> onFinished, float minLoadingTime);
  bool CanShowRewardedAd(const std::string& placementID = {}) const;
  bool IsShowingRewarded() const;

  // Consent and debugging.

  bool IsUserInGDPRGeography() const;
  /// Not answered before the manager is initialised.
  void ShowConsentForm(Callback<void(bool)> onShown);
  void ResetConsentFormValue();
  void OpenDebuggerMenu();

 protected:
  void Awake() override;

 private:
  Task<> RunStartUp(Callback<void(bool)> onInitialized);
  Task<> ShowSplash();
  Task<> ShowSplashAd(AdFormat format, std::string placementID);
  Task<> RunPreload();
  bool StartPreload(AdFormat format);
  bool IsReady(AdFormat format, const std::string& placementID) const;

  bool Admits(const std::string& placementID) const { return isInitialized && CanShowAdWithPlacementID(placementID); }
  void TurnLoadingOn();
  void TurnLoadingOff();
  Task<> RunConsentForm(Callback<void(bool)> onShown);

  bool isAdRemoved = false;
  bool isInitialized = false;
  bool isInitializeProgressStarted = false;
  bool _isPreloadAdsInitialized = false;
  Ref<AbstractNetworkAdsManager> activeAdsManager;
  const AdsNetworkSetting* adsSetting = nullptr;
  Ref<Image> bannerBackGroundImage;

  Ref<SceneObject> loadingObject;
  bool _isLoadingOn = false;
  // What the overlay has to put back.
  std::optional<float> currentTimeScale;
  bool _isBannerOpen = false;
};

}  // namespace shelfwise
