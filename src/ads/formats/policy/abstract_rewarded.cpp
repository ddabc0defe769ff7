/*
 * Keeps a cache of rewarded advertisements, grouped by ad unit, and plays one at a time for a
 * caller who learns whether the reward was earned. RunLoadCycle fills the units side by side, but
 * the slots within a unit in turn. A show request picks a ready slot, after waiting for a load if
 * need be, and `shown` then refers to it. Report passes the network's news to the loading or the
 * showing steps, and EndShow answers the caller, empties the slot and starts loading again.
 */
#include "ads/formats/policy/abstract_rewarded.h"

#include <algorithm>
#include <utility>

#include "ads/flag_text.h"
#include "ads/formats/config/ads_config_wraper.h"
#include "ads/formats/config/network_factory.h"
#include "ads/formats/core/real_time_waits.h"
#include "ads/formats/core/thread_dispatcher.h"
#include "ads/formats/manager/vorel_ads_manager.h"

namespace shelfwise {
namespace {

constexpr std::chrono::hours kValidity{1};
constexpr double kPollStep = 0.1;

const RewardedSettingData& Setting() { return VorelAdsManager::Instance().RewardedSetting(); }

}  // namespace

void AbstractRewarded::PreloadRewardedAds() {
  if (isLoadingAds) return;
  SetUpRewardedCaches();
  SetUpNetworkRewardAds();
  RunLoadCycle();
}

void AbstractRewarded::LoadReward(const std::string& placementID) {
  Log::Info("Is Currenty Loading Reward ad_{}:{}", placementID, FlagText(isLoadingAds));
  if (isLoadingAds) {
    // Several requests during one cycle set the same flag, so they lead to a single further cycle.
    isLoadPostponed = true;  // The running cycle may have passed the slot that is needed.
    return;
  }
  if (!isSetuped) return PreloadRewardedAds();
  RunLoadCycle();
}

void AbstractRewarded::SetUpRewardedCaches() {
  // The caches are built once. With two units and RewardedCacheAds of 2 there are four slots,
  // numbered 0 and 1 within each unit; a unit id listed twice gets one set. References to these
  // slots are kept in the dictionary and in callbacks, so `rewardedAds` must not move its elements
  // as it grows.
  if (std::exchange(isSetuped, true)) return;
  for (const std::string& id : NetworkFactory::GetRewardedAdIDs()) {
    std::vector<Ref<AdSlot>>& slots = rewardedAdsDictionary[id];
    if (!slots.empty()) continue;
    for (int number = 0; number < Setting().RewardedCacheAds(); ++number) {
      AdSlot& slot = rewardedAds.emplace_back(AdFormat::Rewarded);
      slot.adData.PlacementID = std::to_string(number);
      slot.adData.AdID = id;
      slots.emplace_back(slot);
    }
  }
}

Task<> AbstractRewarded::RunLoadCycle() {
  isLoadingAds = true;
  for (const auto& unit : rewardedAdsDictionary) LoadInTurn(unit.second);
  // In real time: rewards are offered by popups that stop the game, and a cycle that never ended would bar the next.
  do {
    co_await RealSeconds(kPollStep);
  } while (AnyIsLoading());
  isLoadingAds = false;
  if (std::exchange(isLoadPostponed, false)) RunLoadCycle();
}

// The network's news names only the ad unit, and GetRewardedAdDataBasedOnID looks for the slot of
// that unit that is loading. Loading one slot at a time helps to keep that match clear. The list
// is a copy owned by the coroutine, which goes on after the caller's loop.
Task<> AbstractRewarded::LoadInTurn(std::vector<Ref<AdSlot>> slots) {
  for (const Ref<AdSlot>& slot : slots) {
    if (slot->Status == AdStatus::Loaded && !IsRewardedReadyToShow(*slot)) slot->Reset();  // It has expired.
    // An expired slot has just been reset and is loaded again here; one that is ready, loading or
    // on screen is left alone.
    if (slot->Status != AdStatus::NotLoaded) continue;
    LoadNetworkAd(*slot);
    while (slot->Status == AdStatus::IsLoading) co_await RealSeconds(kPollStep);
  }
}

bool AbstractRewarded::AnyIsLoading() const {
  return std::ranges::count(rewardedAds, AdStatus::IsLoading, &AdSlot::Status) > 0;
}

void AbstractRewarded::LoadNetworkAd(AdSlot& slot) {
  Log::Info("Request_Load_RewardedAd_{}", slot.adData.PlacementID);
  slot.BeginLoad({this, [this, &slot] { OnLoadTimeout(slot); }});
  if (!AdsConfigWraper::IsUsingWaterfall()) return;
  // Retries come through here again, so the number of attempts picks the id each time, and an
  // invalid id leaves the current one in place. The slot stays under its first id in
  // `rewardedAdsDictionary`, where a show looks it up.
  const std::string id = AdsConfigWraper::GetWaterfallID(AdFormat::Rewarded, slot.LoadRetryAttempts);
  if (AdsConfigWraper::IsIDValid(id)) slot.adData.AdID = id;
}

AdSlot* AbstractRewarded::GetReadyRewardedAdData(const std::string& placementID) {
  const std::string id = placementID.empty() ? NetworkFactory::GetFormatID(AdFormat::Rewarded)
                                             : NetworkFactory::GetNetWorkAdID(placementID);
  const auto unit = rewardedAdsDictionary.find(id);
  // The lookup uses find and not the index operator, so an unknown unit gives null and adds no
  // empty entry.
  if (unit == rewardedAdsDictionary.end()) return nullptr;
  for (const Ref<AdSlot>& slot : unit->second) {
    if (IsRewardedReadyToShow(*slot)) return slot.Get();
  }
  return nullptr;
}

AdSlot* AbstractRewarded::GetRewardedAdDataBasedOnID(const std::string& adUnitId, AdHappening happening) {
  // News about a show carries no slot, so it goes to the one shown last. The result is null before
  // the first show, or when no slot of the unit is loading, so the caller has to test it.
  if (!IsAboutLoading(happening)) return shown.Get();
  for (AdSlot& slot : rewardedAds) {
    if (slot.adData.AdID == adUnitId && slot.Status == AdStatus::IsLoading) return &slot;
  }
  return nullptr;
}

void AbstractRewarded::Report(AdSlot& slot, AdHappening happening) {
  // Listeners are told first, while the slot still holds the data of the event; the steps below
  // may reset it.
  VorelAdsManagerCallbacks::Raise(happening, slot.adData);
  if (happening == AdHappening::Loaded) return OnAdLoadedSuccessed(slot);
  if (happening == AdHappening::LoadFailed) return OnAdLoadedFail(slot);
  if (slot.Status != AdStatus::Showed) return;  // News of a show that is over, or has been given up on.

  // The timeout guards against a network that stays silent after a show was asked for, so the
  // first news of that show ends it.
  displayTimeout.Cancel();
  if (happening == AdHappening::Closed) DecideReward();
  if (happening == AdHappening::DisplayFailed) EndShow(false);
}

void AbstractRewarded::OnAdLoadedSuccessed(AdSlot& slot) {
  slot.CompleteLoad(kValidity);
  Log::Info("Rewarded_Ad_Loaded_{}_Successed_In: {}", slot.adData.PlacementID, slot.adData.LoadTime);
}

void AbstractRewarded::OnLoadTimeout(AdSlot& slot) {
  // A timeout is reported as an ordinary failure, so listeners and the retry logic treat both
  // alike.
  slot.adData.ErrorReason = kLoadTimeoutReason;
  Report(slot, AdHappening::LoadFailed);
}

void AbstractRewarded::OnAdLoadedFail(AdSlot& slot) {
  // Retries run in real time because popups that offer rewards stop the game clock.
  const auto delay = slot.FailLoad(Setting(), AdSlot::RetryClock::Real, {this, [this, &slot] { LoadNetworkAd(slot); }});
  const std::string next = delay ? fmt::format("Retry_after_{:.1f}_Second", *delay) : "Stop retrying.";
  VorelAdsManager::WarnInDebug(fmt::format("RewardAd{}_Loaded_ Failed. {}", slot.adData.PlacementID, next));
}

void AbstractRewarded::ShowRewarded(const std::string& placementID, Callback<void(bool)> onFinished,
                                    float minLoadingTime) {
  const Callback<> request{this, [=, this] { ServeShowRequest(placementID, onFinished, minLoadingTime); }};
  ThreadDispatcher::ExecuteOnMainThread(request);
}

void AbstractRewarded::ServeShowRequest(const std::string& placementID, Callback<void(bool)> onFinished,
                                        float minLoadingTime) {
  Log::Info("Request_Show_Reward_{}", placementID);
  // The new caller is answered at once, before the stored callback of the request in progress
  // could be overwritten.
  if (isShowingRewarded) return onFinished(false);
  isShowingRewarded = true;
  OnRewardedAdFinishedCallback = std::move(onFinished);
  WaitToShow(placementID, minLoadingTime);
}

Task<> AbstractRewarded::WaitToShow(std::string placementID, float minLoadingTime) {
  VorelAdsManager& manager = VorelAdsManager::Instance();
  const double earliestShow = Clock::RealTime() + minLoadingTime;
  if (!IsRewardedReadyToShow(placementID)) {
    Log::Warning("No Reward Ad Fround, Try Load new reward ad");
    // Offline there is no wait and no overlay; the lookup below finds nothing ready and the caller
    // gets false.
    if (VorelAdsManager::CanConnectToInternet()) {
      manager.ToggleLoading(true);
      LoadReward(placementID);
      const Polling polling{kPollStep, static_cast<double>(AdsRemoteConfigManager::Values().AD_LOAD_TIME_OUT)};
      const Task<bool> load = PollUntil(*this, polling, [&] { return IsRewardedReadyToShow(placementID); });
      co_await load;
    }
  }

  // The result of the wait is not used: the slot is looked up afresh, which covers a ready
  // advertisement, a finished load and a timeout in the same way.
  AdSlot* slot = GetReadyRewardedAdData(placementID);
  if (!slot) {
    Answer(false);
    Log::Warning("Show rewarded ad {} fails. No ad loaded yet.", placementID);
    co_return;
  }
  if (Clock::RealTime() < earliestShow) co_await RealSeconds(earliestShow - Clock::RealTime());
  Log::Warning("Loaded Reward Ad Fround, Show Reward Ad");
  manager.ToggleLoading(true);
  slot->adData.PlacementID = placementID;
  ShowNetworkAd(*slot);
}

void AbstractRewarded::ShowNetworkAd(AdSlot& slot) {
  Log::Info("Show_RewardedAd_{}", slot.adData.PlacementID);
  CanClaimReward = false;  // A reward that came too late for the last show does not pay for this one.
  slot.Status = AdStatus::Showed;
  shown = slot;
  displayTimeout = RunAfter(kDisplayTimeout, {this, &AbstractRewarded::OnDisplayTimeout});
}

void AbstractRewarded::OnDisplayTimeout() {
  shown->adData.ErrorReason = kDisplayTimeoutReason;
  Report(*shown, AdHappening::DisplayFailed);
}

Task<> AbstractRewarded::DecideReward() {
  // A network may report the reward after the close, so the answer waits up to kLateRewardWait for
  // CanClaimReward and comes early if it is set.
  const Task<bool> earned = PollUntil(*this, kLateRewardWait, [this] { return CanClaimReward; });
  const bool completed = co_await earned;
  // The show may have been ended during the wait, for instance by a second close event, and must
  // not be answered twice.
  if (shown->Status == AdStatus::Showed) EndShow(completed);
}

void AbstractRewarded::EndShow(bool completed) {
  // Taken before the answer, because the caller's callback may ask for another show, which would
  // point `shown` at a different slot.
  AdSlot& slot = *shown;
  // The caller is paid by CanClaimReward and not by `completed`, so a reward that arrived before a
  // display failure still counts. This has to come before ResetRewadedData, which clears the flag.
  Answer(CanClaimReward);
  if (completed) VorelAdsManagerCallbacks::Raise(AdHappening::Complete, slot.adData);
  ResetRewadedData(slot);
  LoadReward(slot.adData.PlacementID);
}

void AbstractRewarded::ResetRewadedData(AdSlot& slot) {
  slot.Reset();
  CanClaimReward = false;
}

void AbstractRewarded::Answer(bool earned) {
  // Cleared before the callback runs, so that a caller who asks for another show from inside it is
  // not refused.
  isShowingRewarded = false;
  const Callback<void(bool)> onFinished = std::exchange(OnRewardedAdFinishedCallback, nullptr);
  Guarded([&] { onFinished(earned); });
  VorelAdsManager::Instance().ToggleLoading(false);
}

}  // namespace shelfwise
