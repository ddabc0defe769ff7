/// The in-house ad manager: tries a placement's networks in turn, behind its own gates and pacing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ads/mediation/custom_mediation.h"
#include "ads/mediation/i_ads_network_helper.h"
#include "engine/signal.h"

namespace shelfwise {

class RewardWrapper;

struct AdsManagerEvents {
  Signal<bool> OnInitializedEvent;
  Signal<AdPlacement::Type> OnInterAdLoadedEvent;
  Signal<AdPlacement::Type, const std::string&> OnInterAdLoadFailedEvent;
  Signal<AdPlacement::Type, bool> OnInterAdClosedEvent;
  Signal<AdPlacement::Type, const RewardResult&> OnRewardAdClosedEvent;
  Signal<AdPlacement::Type> OnAppOpenAdOpened;
  Signal<AdPlacement::Type> OnAppOpenAdClosed;
  /// At every `HideBanner`, whether or not one was showing.
  Signal<> onBannerHidden;

  // Hooks that the game fills. The last argument of the first two is the placement's text form.
  Callback<void(const std::string& message, const std::string&)> onAdLoadFailed;
  Callback<void(const RewardResult&, const std::string&)> showErrorMessage;
  Callback<void(bool)> onToggleLoading;
};

/// A refused request is answered inside the call.
class AdsManager : public Component {
 public:
  using NoAdsDelegate = Callback<bool()>;
  using NetworkList = std::vector<CustomMediation::AD_NETWORK>;

  static constexpr auto kTemplatePath = "AdsManager";
  static constexpr float TIME_BETWEEN_APP_OPEN_ADS = 5;

  bool initializeAutomatically = true;
  /// Any that answers true refuses banners, interstitials and app-open advertisements.
  std::vector<NoAdsDelegate> noAds;
  Callback<bool(AdPlacement::Type)> configPlacementHideAds;
  /// Null stands for the default order.
  Callback<const NetworkList*(AdPlacement::Type)> configPlacementAdsNetworkPriority;

  AdsManager();
  ~AdsManager() override;

  /// Made from its template when there is none.
  static AdsManager& Instance();
  static AdsManagerEvents& Events();
  /// The least game seconds between two interstitials.
  static float& TIME_BETWEEN_ADS();

  static bool Initialized();
  /// Creates the adapters, which start their SDKs. Later calls do nothing.
  void Initialize();

  /// `onAdLoaded` hears of every load of the banner, and nothing when a banner is already shown or on its way.
  void ShowBanner(AdPlacement::Type placement, BannerTransform bannerTransform, BoolDelegate onAdLoaded = {});
  void ShowBanner(AdPlacement::Type placement, BoolDelegate onAdLoaded = {});
  void HideBanner();

  /// One load runs at a time; a second request meanwhile fails.
  void RequestInterstitialNoShow(AdPlacement::Type placement, InterstitialDelegate onAdLoaded = {},
                                 bool showLoading = false);
  /// Shows the loaded one. Spacing is the caller's to ask about.
  void ShowInterstitial(AdPlacement::Type placement, InterstitialDelegate onAdClosed = {});

  /// Loads and shows behind the overlay. Having advertisements removed does not refuse it.
  static void Reward(AdPlacement::Type placement, RewardDelegate onFinish);

  void RequestAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdLoaded = {}, bool showLoading = false);
  /// Refused while another advertisement or the overlay is up.
  void ShowAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdClosed = {});

  bool DoNotShowAds(AdPlacement::Type placement) const;
  bool HasEnoughTimeBetweenInterstitial(std::optional<AdPlacement::Type> placement = std::nullopt) const;
  bool HasEnoughTimeBetweenAppOpenAd() const;
  static bool HasNoInternet();

  static void ToggleLoading(bool active);
  static void LogError(const std::string& message, const std::string& placementName);
  static void ShowError(const RewardResult& result, const std::string& placementName);

  /// Null, and logged, for a network without an adapter.
  IAdsNetworkHelper* GetAdsNetworkHelper(CustomMediation::AD_NETWORK network) const;
  const NetworkList& GetAdsNetworkPriority(AdPlacement::Type placement) const;

  bool ShowingInterstitial() const { return showingInterstitial; }
  bool ShowingRewardAd() const { return showingRewardAd; }
  bool ShowingFullScreenAd() const { return showingInterstitial || showingRewardAd || showingAppOpenAd; }
  std::optional<AdPlacement::Type> CurrentShowingBanner() const { return currentShowingBanner; }
  std::optional<BannerTransform> CurrentShowingBannerTransform() const { return currentShowingBannerTransform; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend class RewardWrapper;

  /// Long enough ago for the run's first advertisement to pass any spacing.
  static constexpr double kNeverShown = -9999;

  /// Puts one request to one adapter.
  using Ask = std::function<void(IAdsNetworkHelper&, RewardDelegate)>;
  struct WaterfallResult {
    RewardResult lastAnswer;
    Ref<IAdsNetworkHelper> winner;  ///< The adapter that answered `Finished`.
  };

  /// Asks the placement's networks in turn, until one answers `Finished` or `Canceled`.
  Task<WaterfallResult> RunWaterfall(AdPlacement::Type placement, float pollSeconds, Ask ask);
  Task<> CoShowBanner(AdPlacement::Type placement, BannerTransform bannerTransform, BoolDelegate onAdLoaded);
  Task<> CoRequestInterstitialNoShow(AdPlacement::Type placement, InterstitialDelegate onAdLoaded, bool showLoading);
  Task<> CoRequestAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdLoaded, bool showLoading);
  void CreateAdapters();
  void ForgetBanner();

  Ref<IAdsNetworkHelper> _MAXHelper;
  std::vector<Ref<IAdsNetworkHelper>> adsNetworkHelpers;
  NetworkList defaultAdsNetworkPriority;
  Ref<IAdsNetworkHelper> currentInterAdsHelper;
  Ref<IAdsNetworkHelper> currentAppOpenAdsHelper;
  std::unique_ptr<RewardWrapper> _rewardWrapper;

  double _timeInGame = 0;
  double timeLastShowInterstitial = kNeverShown;
  double timeLastShowAppOpenAd = kNeverShown;

  bool isLoadingInterstitial = false;
  bool showingInterstitial = false;
  bool showingRewardAd = false;
  bool showingAppOpenAd = false;

  TaskHandle bannerRequest;
  std::optional<AdPlacement::Type> currentShowingBanner;
  std::optional<BannerTransform> currentShowingBannerTransform;
};

}  // namespace shelfwise
