/*
 * Shows an app-open advertisement on request and on a return to the foreground, without making the
 * caller wait for a load. Callbacks collect in OnAdClosedCallback and are run together, either
 * when the show ends or straight away when nothing is ready. Handle turns the network's news into
 * changes of the slot, and EndShow runs the callbacks, renews the slot and loads again if the
 * settings ask for it.
 */
#include "ads/formats/policy/abstract_open_ad.h"

#include <utility>

#include "ads/formats/config/network_factory.h"
#include "ads/formats/manager/vorel_ads_manager.h"

namespace shelfwise {
namespace {

constexpr std::chrono::hours kValidity{4};

// Not const, unlike the settings of the other formats, because OnApplicationPause counts
// IgnoreShowAdResumeCount down in place.
OpenAdSettingData& Setting() { return VorelAdsManager::Instance().OpenAdSetting(); }

bool MayShowOnResume() {
  const VorelAdsManager& manager = VorelAdsManager::Instance();
  // Closing a full-screen advertisement can itself bring the app back to the foreground, so a
  // return during one of these must not start another.
  if (!manager.IsItitialized() || manager.IsShowingInterstitial() || manager.IsShowingRewarded()) return false;
  return manager.CanShowAdWithPlacementID(Setting().PlacementIdSplashResume) && Setting().ShowAdResume;
}

}  // namespace

void AbstractOpenAd::Update() { openAdCountTime += Clock::Delta(); }

bool AbstractOpenAd::IsOpenAdReadyToShow() {
  if (slot.adData.AdID.empty()) slot.adData.AdID = NetworkFactory::GetOpenAdID();
  return IsOpenAdFromNetworkReady();
}

void AbstractOpenAd::PreloadOpenAd() { LoadOpenAd(); }

void AbstractOpenAd::LoadOpenAd(std::string placementID) {
  if (placementID.empty()) placementID = GroupCode(AdFormat::OpenAd);
  Log::Info("Request Load OpenAd {}", placementID);
  if (AcceptLoadRequest(placementID)) return StartLoad();
  Log::Warning("OpenAd_{}_Is_Already_In_Load_Process", placementID);
}

void AbstractOpenAd::LoadNetworkOpenAd() {
  BeginNetworkLoad();
  slot.adData.ExpiredTime = Clock::Now() + kValidity;
  Log::Info("Start Load Open Ad {}", slot.adData.PlacementID);
}

void AbstractOpenAd::ShowOpenAd(const std::string& placementID, Callback<> onAdClosed) {
  Log::Info("Request Show OpenAd {}", placementID);
  slot.adData.PlacementID = placementID;
  // Stored before the checks, so that each way out below leaves it either run or waiting for the
  // close of the show in progress.
  OnAdClosedCallback.push_back(std::move(onAdClosed));
  if (isOnScreen) return;

  if (!IsOpenAdReadyToShow()) {
    // Nothing else would ever ask for an expired one to be replaced.
    if (slot.Status == AdStatus::Loaded) LoadOpenAd();
    return RunClosedCallbacks();
  }
  VorelAdsManager& manager = VorelAdsManager::Instance();
  if (manager.IsBannerOn()) {
    manager.HideBanner();
    // Queued behind the caller's own callback, so the banner comes back by the same path whether
    // the show closes or fails to display.
    OnAdClosedCallback.emplace_back(&manager, &VorelAdsManager::RestoreBanner);
  }
  ShowNetworkOpenAd();
}

void AbstractOpenAd::ShowNetworkOpenAd() {
  isOnScreen = true;
  BeginNetworkShow();
  Log::Info("Start Show Open Ad {}", slot.adData.PlacementID);
}

void AbstractOpenAd::Handle(AdHappening happening) {
  if (happening == AdHappening::Loaded) OnOpenAdLoaded();
  if (happening == AdHappening::LoadFailed) OnOpenAdLoadedFailed();
  if (happening == AdHappening::Closed || happening == AdHappening::DisplayFailed) EndShow();
}

void AbstractOpenAd::OnOpenAdLoaded() {
  slot.CompleteLoad(kValidity);
  Log::Warning("Open Ad Loaded {} Successed_Load_Time_{}", slot.adData.PlacementID, slot.adData.LoadTime);
}

void AbstractOpenAd::OnOpenAdLoadedFailed() {
  const auto delay = slot.FailLoad(Setting(), AdSlot::RetryClock::Game, {this, &AbstractOpenAd::Load});
  if (delay) {
    Log::Warning("Open Ad Loaded {} Failed. Retry after{:.1f}Second", slot.adData.PlacementID, *delay);
  } else {
    Log::Warning("Open Ad Loaded {} Failed. Top Loading Ads", slot.adData.PlacementID);
  }
}

void AbstractOpenAd::EndShow() {
  // The exchange also clears the flag before the callbacks run, so they already see
  // IsShowingOpenAd as false.
  if (!std::exchange(isOnScreen, false)) return;  // News of a show that has been given up on.
  RunClosedCallbacks();
  ResetOpenAdData();
  if (Setting().ReloadAfterShow) LoadOpenAd();
}

void AbstractOpenAd::RunClosedCallbacks() {
  // The list is moved out first: a callback that asks for another show adds to the emptied member
  // and does not disturb this loop.
  for (const Callback<>& callback : std::exchange(OnAdClosedCallback, {})) Guarded(callback);
}

void AbstractOpenAd::OnApplicationPause(bool paused) {
  if (paused) return;
  Log::Info("OnApplication Paused False");
  if (!MayShowOnResume()) return;

  OpenAdSettingData& setting = Setting();
  // Reached only when an advertisement would be allowed, so other returns use up no count. With a
  // count of 2, two such returns are skipped, 2 to 1 and 1 to 0, and the third goes on.
  if (setting.IgnoreShowAdResumeCount > 0) {
    --setting.IgnoreShowAdResumeCount;
    return Log::Info("Ignore_Open_Ad/ Block Left: {}", setting.IgnoreShowAdResumeCount);
  }
  Log::Info("Prepare To Show Ad Resume");
  if (openAdCountTime >= setting.TimeIntervalBetweenAds) ShowResumeAd();
}

void AbstractOpenAd::ShowResumeAd() {
  VorelAdsManager& manager = VorelAdsManager::Instance();
  Callback<> liftOverlay;
  // The overlay is raised only for a show that is about to start, and the callback that lifts it
  // is then run when that show ends.
  if (IsOpenAdReadyToShow()) {
    manager.ToggleLoading(true);
    liftOverlay = {&manager, [&manager] { manager.ToggleLoading(false); }};
  }
  const std::string& placementID = Setting().PlacementIdSplashResume;
  ShowOpenAd(placementID.empty() ? "NotSet" : placementID, liftOverlay);
}

}  // namespace shelfwise
