// The second ad manager's start-up: the network, the splash advertisement and the preload.

#include <utility>

#include "ads/flag_text.h"
#include "ads/formats/config/ads_config_wraper.h"
#include "ads/formats/config/network_factory.h"
#include "ads/formats/core/real_time_waits.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "ads/formats/policy/abstract_network_ads_manager.h"
#include "ads/formats/tracking/handle_vorel_ads_manager_tracking_event.h"
#include "services/remote_config/firebase_remote_config_helper.h"

namespace shelfwise {
namespace {

// The three steps are in seconds, and each says how often a wait looks again. The shorter ones
// serve waits whose delay the player would notice, the longest one the loading of advertisements.
constexpr double kStartUpPollStep = 0.01;
constexpr double kLoadPollStep = 0.1;
constexpr double kClosePollStep = 0.02;
constexpr float kSplashMinLoadingTime = 0.5F;
/// The formats are preloaded one after another; each gets this long before the next begins.
constexpr double kPreloadBudget = 5;

}  // namespace

// The flag is set before the coroutine starts, so a second call is dropped even while the first is
// still waiting, and its callback with it.
void VorelAdsManager::Initialize(Callback<void(bool)> onInitialized) {
  if (!std::exchange(isInitializeProgressStarted, true)) RunStartUp(std::move(onInitialized));
}

// The order matters: session count and removal state first, then the network, the remote
// configuration, the splash, the caller's answer and the preload. Neither wait can block the start
// for good, since each result is ignored and a timeout simply goes on. With the default settings
// the two take at most 5 + 7 = 12 seconds.
Task<> VorelAdsManager::RunStartUp(Callback<void(bool)> onInitialized) {
  if (generalSetting.LoadingUITemplate) {
    loadingObject = generalSetting.LoadingUITemplate.Instantiate(&Object());
    loadingObject->SetActive(false);
  }
  // Counted before the splash, which compares this number with the remote threshold.
  SetGameSession();
  SetRemoveAdDataFromSave();

  Log::Info("Init Ad Network{}", Clock::RealTime());
  activeAdsManager = NetworkFactory::GetSelectedNetworkAdsManager();
  // `isInitialized` stays false here, so `Admits` goes on refusing every placement, and the
  // started flag stays set, so the start-up is not tried again.
  if (!activeAdsManager) {
    onInitialized(false);
    co_return;
  }
  // Started before the wait for the remote configuration, so that the network can use that time as
  // well.
  activeAdsManager->Initialize();

  Log::Info("Fetch Firebase From AdsManager{}", Clock::RealTime());
  FirebaseRemoteConfigHelper::CheckAndHandleFetchConfig({kNoOwner, &AdsRemoteConfigManager::OnRemoteConfigFetched});
  // Any value ends the wait, a failed fetch as well as a successful one; only an empty optional
  // means that there is no answer yet.
  const Task<bool> fetch = PollUntil(*this, {kStartUpPollStep, generalSetting.FirebaseTimeout},
                                     [] { return AdsRemoteConfigManager::IsFirebaseFeteched().has_value(); });
  co_await fetch;
  if (generalSetting.UseDefaultTracking) HandleVorelAdsManagerTrackingEvent::Initialize();

  Log::Info("Ad Init Timeout is +{}", generalSetting.AdInitializeTimeout);
  const Task<bool> network = PollUntil(*this, {kStartUpPollStep, generalSetting.AdInitializeTimeout},
                                       [this] { return activeAdsManager->IsInitialized(); });
  co_await network;
  Log::Info("Finish Init Adnetwork{}", Clock::RealTime());
  // Has to be set before the splash, because `Admits` refuses every placement until then.
  isInitialized = true;
  // An empty optional does not equal true, so a fetch that timed out is treated like one that
  // failed, and the configuration is not applied.
  if (AdsRemoteConfigManager::IsFirebaseFeteched() == true) AdsConfigWraper::SetUpAdsConfig();

  Log::Info("Start Show Splash Open{}", Clock::RealTime());
  const TaskHandle splash = ShowSplash();
  co_await splash;
  Log::Info("Finish Show Splash Open{}", Clock::RealTime());
  onInitialized(isInitialized);
  // Comes after the splash, which has by now put back the reload flags that it switched off.
  PreloadAds();
}

Task<> VorelAdsManager::ShowSplash() {
  const std::string& interstitial = splashOpenSetting.SplashInterAdPlacementID;
  const std::string& appOpen = splashOpenSetting.AppOpenAdPlacementID;
  if (isAdRemoved || (interstitial.empty() && appOpen.empty())) return {};
  // With a threshold of 3, sessions counted 1 and 2 show no splash, and the one counted 3 is the
  // first that may.
  if (GetGameSession() < AdsRemoteConfigManager::Values().SESSION_BEFORE_FIRST_OPENAD) return {};

  // The interstitial has to be asked for by a record of its own; the app-open advertisement shows unless forbidden.
  if (AdsRemoteConfigManager::CheckCanGetPlacementIDDataFromRemoteConfig(interstitial) && Admits(interstitial)) {
    return ShowSplashAd(AdFormat::Interstitial, interstitial);
  }
  if (!appOpen.empty() && Admits(appOpen)) return ShowSplashAd(AdFormat::OpenAd, appOpen);
  return {};
}

// Loads one advertisement, waits for it, shows it and waits until it is closed. The placement is
// taken by value because the coroutine still needs it after it has been suspended.
Task<> VorelAdsManager::ShowSplashAd(AdFormat format, std::string placementID) {
  const bool interstitial = format == AdFormat::Interstitial;
  SingleSlotSetting* setting = &openAdSetting;
  if (interstitial) setting = &interstitialSetting;
  // One attempt only: the preload that follows fills the slot for the game's own placements.
  const bool reloadAfterShow = std::exchange(setting->ReloadAfterShow, false);
  const bool reloadIfLoadedFail = std::exchange(setting->ReloadIfLoadedFail, false);

  if (interstitial) {
    LoadInterstitial(placementID);
  } else {
    LoadOpenAd(placementID);
  }
  // Only readiness ends this wait early. A load that fails is not retried, so the wait then lasts
  // the full `SplashOpenTimeout`.
  const Task<bool> load = PollUntil(*this, {kLoadPollStep, splashOpenSetting.SplashOpenTimeout},
                                    [&] { return IsReady(format, placementID); });
  const bool ready = co_await load;
  Log::Info("FINISH {} LOAD TIMEOUT, RESULT IS {}", interstitial ? "SLASH INTERSTITIAL" : "OPENAD", FlagText(ready));

  // Starts as true when nothing was loaded, so that the loop below is skipped.
  bool closed = !ready;
  // The callback refers to a local of this coroutine, which the loop keeps alive until the
  // callback has run. A refused show also calls it, so the loop ends then too.
  const Callback<> onClosed{this, [&closed] { closed = true; }};
  if (ready && interstitial) ShowInterstitial(placementID, onClosed, kSplashMinLoadingTime);
  if (ready && !interstitial) ShowOpenAd(placementID, onClosed);
  while (!closed) co_await RealSeconds(kClosePollStep);

  // These settings are shared with the game's own placements, so both flags must be put back on
  // every way out, and not before the advertisement has closed.
  setting->ReloadAfterShow = reloadAfterShow;
  setting->ReloadIfLoadedFail = reloadIfLoadedFail;
}

void VorelAdsManager::PreloadAds() {
  // The manager is tested first, so a call made before there is a network does not use up the
  // single run.
  if (activeAdsManager && !std::exchange(_isPreloadAdsInitialized, true)) RunPreload();
}

Task<> VorelAdsManager::RunPreload() {
  Log::Info("Start PreLoad Ads");
  // A copy, because the public setting could be changed while the loop is suspended.
  const std::vector<AdFormat> formats = generalSetting.PreloadAds;
  for (const AdFormat format : formats) {
    if (!StartPreload(format)) continue;
    // A format that is ready early lets the next begin at once. Running out of time only moves on
    // and does not cancel the load, so the three default formats take at most 15 seconds.
    const Task<bool> load = PollUntil(*this, {kLoadPollStep, kPreloadBudget}, [&] { return IsReady(format, {}); });
    co_await load;
  }
}

// Returns false when nothing was started, so that the caller does not wait for it. Removed
// advertisements rule out the app-open and interstitial formats, but rewarded ones are still
// preloaded.
bool VorelAdsManager::StartPreload(AdFormat format) {
  if (format == AdFormat::OpenAd && CanShowAds()) {
    Log::Info("Preload Open Ad");
    activeAdsManager->PreloadOpenAd();
  } else if (format == AdFormat::Interstitial && CanShowAds()) {
    Log::Info("Preload Interstitial Ad");
    activeAdsManager->PreloadInterstitial();
  } else if (format == AdFormat::Rewarded) {
    Log::Info("Preload Reward Ad");
    activeAdsManager->PreloadRewardedAd();
  } else {
    return false;
  }
  return true;
}

// Whatever is neither app-open nor interstitial is taken as rewarded, so other formats must not be
// passed in.
bool VorelAdsManager::IsReady(AdFormat format, const std::string& placementID) const {
  if (format == AdFormat::OpenAd) return CanShowOpenAd(placementID);
  return format == AdFormat::Interstitial ? CanShowInterstitialAd(placementID) : CanShowRewardedAd(placementID);
}

}  // namespace shelfwise
