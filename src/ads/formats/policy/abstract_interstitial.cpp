/*
 * Takes one interstitial through loading, waiting, showing and replacement. A show request goes to
 * the main thread, is refused if a show is in progress or too recent, and otherwise becomes the
 * coroutine WaitToShow, which loads if needed and then shows. The network's news arrives in
 * Handle, and EndShow finishes the round. isShowingInter is set as soon as a request is accepted,
 * so it covers the wait as well, and the caller's callback stays in OnAdClosedCallBack until
 * TriggerOnAdClosedEvent takes it out.
 */
#include "ads/formats/policy/abstract_interstitial.h"

#include <utility>

#include "ads/flag_text.h"
#include "ads/formats/config/network_factory.h"
#include "ads/formats/core/real_time_waits.h"
#include "ads/formats/core/thread_dispatcher.h"
#include "ads/formats/manager/vorel_ads_manager.h"

namespace shelfwise {
namespace {

constexpr std::chrono::hours kValidity{1};
constexpr double kHandBackDelay = 1;
constexpr double kImpatientWait = 0.5;
constexpr double kReadyPollStep = 0.05;

const InterstitialSettingData& Setting() { return VorelAdsManager::Instance().InterstitialSetting(); }

}  // namespace

void AbstractInterstitial::Update() { interShownTimeCD += Clock::RealDelta(); }

// The count starts at 999, so the first show passes an interval of up to that many seconds. It
// restarts when a show begins, not when it closes: with an interval of 30, a request 29 real
// seconds after the last show began is refused, and one at 30 passes.
bool AbstractInterstitial::HasEnoughTimePassedSinceLastInter() const {
  return interShownTimeCD >= static_cast<float>(AdsRemoteConfigManager::Values().TIME_BETWEEN_INTER_SEC);
}

bool AbstractInterstitial::IsInterstitialReadyToShow(const std::string& placementID) {
  std::string& id = slot.adData.AdID;
  if (id.empty()) {
    // An id already in the slot is kept, whichever placement is asked about.
    id = placementID.empty() ? NetworkFactory::GetInterstitialID() : NetworkFactory::GetNetWorkAdID(placementID);
  }
  return IsInterstitialFromNetworkReady();
}

void AbstractInterstitial::PreloadInterstitial() {
  ResetInterstitialAdData();
  LoadInterstitial();
}

void AbstractInterstitial::LoadInterstitial(std::string placementID) {
  if (placementID.empty()) placementID = GroupCode(AdFormat::Interstitial);
  Log::Info("Request_Load_Interstitial_{}", placementID);
  if (AcceptLoadRequest(placementID)) return StartLoad();
  Log::Info("InterstitialAd_{}_Is_Already_In_Load_Process", placementID);
}

void AbstractInterstitial::LoadNetworkInterstitial() {
  BeginNetworkLoad();
  Log::Warning("Start Load Inter with ID: {}", slot.adData.AdID);
}

void AbstractInterstitial::ShowInterstitial(const std::string& placementID, Callback<> onAdClosed,
                                            float minLoadingTime) {
  // The request captures copies, because the caller's references may be gone by the time the main
  // thread runs it.
  const Callback<> request{this, [=, this] { ServeShowRequest(placementID, onAdClosed, minLoadingTime); }};
  ThreadDispatcher::ExecuteOnMainThread(request);
}

void AbstractInterstitial::ServeShowRequest(const std::string& placementID, Callback<> onAdClosed,
                                            float minLoadingTime) {
  Log::Info("Request_Show_Interstitial_{}", placementID);
  if (isShowingInter || !HasEnoughTimePassedSinceLastInter()) {
    Log::Info("Inter_Is_Canceled. Reason: IsShowingInter: {}/TimeBWInter: {}/{}", FlagText(isShowingInter),
              interShownTimeCD, AdsRemoteConfigManager::Values().TIME_BETWEEN_INTER_SEC);
    return onAdClosed();
  }
  isShowingInter = true;
  slot.adData.PlacementID = placementID;
  OnAdClosedCallBack = std::move(onAdClosed);
  if (slot.Status == AdStatus::Showed) return TriggerOnAdClosedEvent();
  waitToShow = WaitToShow(placementID, minLoadingTime);
}

// The placement is taken by value: the coroutine goes on after its caller has returned, and a
// reference could then dangle.
Task<> AbstractInterstitial::WaitToShow(std::string placementID, float minLoadingTime) {
  const double earliestShow = Clock::RealTime() + minLoadingTime;
  bool ready = IsInterstitialReadyToShow(placementID);
  // Offline and with nothing ready there is nothing to wait for, so the overlay is not raised.
  if (ready || VorelAdsManager::CanConnectToInternet()) VorelAdsManager::Instance().ToggleLoading(true);
  if (!ready) {
    const Task<bool> load = WaitForLoad(placementID);
    ready = co_await load;
  }
  if (!ready) {
    isShowingInter = false;
    TriggerOnAdClosedEvent();
    co_return;
  }
  // Time spent loading counts towards the minimum. With minLoadingTime 2 and a load that took 0.5
  // seconds, 1.5 seconds remain; after a load of 3 seconds there is no further wait.
  if (Clock::RealTime() < earliestShow) co_await RealSeconds(earliestShow - Clock::RealTime());
  ShowNetworkInterstitial();
}

Task<bool> AbstractInterstitial::WaitForLoad(std::string placementID) {
  // Asked for before the connection is checked, so that an offline request still tries to get an
  // advertisement for later, though its own caller does not wait.
  LoadInterstitial(placementID);
  if (!VorelAdsManager::CanConnectToInternet()) co_return false;

  // An impatient setting allows half a second, about ten polls, which helps only when a load is
  // nearly done.
  const double budget =
      Setting().WaitForLoadingAdIfNotReady ? AdsRemoteConfigManager::Values().AD_LOAD_TIME_OUT : kImpatientWait;
  Log::Info("Interstitial_is_not_Ready, Wait Loading For {}Seconds", budget);
  const Task<bool> ready = PollUntil(*this, {kReadyPollStep, budget}, [this] { return IsReady(); });
  co_return co_await ready;
}

void AbstractInterstitial::ShowNetworkInterstitial() {
  ResetTimeBetweenInterCountDown();
  BeginNetworkShow();
}

void AbstractInterstitial::Handle(AdHappening happening) {
  switch (happening) {
    case AdHappening::Loaded:
      return OnAdLoadedSuccessed();
    case AdHappening::LoadFailed:
      return OnAdLoadedFail();
    case AdHappening::Displayed:
      return OnAdOpenedSuccessed();
    case AdHappening::DisplayFailed:
      // A failed display asks for a new load whatever ReloadAfterShow says; only a normal close
      // heeds that setting.
      return EndShow(true);
    case AdHappening::Closed:
      return EndShow(Setting().ReloadAfterShow);
    case AdHappening::Clicked:
      return VorelAdsManager::WarnInDebug("On_Interstitial_Ad_Clicked" + slot.adData.PlacementID);
    default:
      return;
  }
}

void AbstractInterstitial::OnAdLoadedSuccessed() {
  slot.CompleteLoad(kValidity);
  Log::Warning("Interstitial_Ad_Loaded_{}_Successed_Load_Time_{}", slot.adData.PlacementID, slot.adData.LoadTime);
}

void AbstractInterstitial::OnAdLoadedFail() {
  const auto delay = slot.FailLoad(Setting(), AdSlot::RetryClock::Game, {this, &AbstractInterstitial::Load});
  if (!delay) return;
  VorelAdsManager::WarnInDebug(
      fmt::format("InterstitialAD_{}_Loaded_ Failed. Retry_after_{:.1f}_Second", slot.adData.PlacementID, *delay));
}

void AbstractInterstitial::OnAdOpenedSuccessed() {
  if (isShowingInter) closingStep = RunAfter(kHandBackDelay, {this, &AbstractInterstitial::TriggerOnAdClosedEvent});
}

void AbstractInterstitial::EndShow(bool reload) {
  if (!isShowingInter) return;  // News of a show that has been given up on.
  // Stops a request that is still waiting from reaching ShowNetworkInterstitial after its caller
  // has been let go.
  waitToShow.Cancel();
  TriggerOnAdClosedEvent();
  ResetInterstitialAdData();
  if (reload) LoadInterstitial();
  isShowingInter = false;
}

void AbstractInterstitial::TriggerOnAdClosedEvent() {
  closingStep.Cancel();
  VorelAdsManager::Instance().ToggleLoading(false);
  // The exchange empties the field, so whichever comes first, the delayed closing step or EndShow,
  // takes the callback and the other finds none.
  Guarded(std::exchange(OnAdClosedCallBack, nullptr));
}

}  // namespace shelfwise
