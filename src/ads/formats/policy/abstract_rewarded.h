/// Keeps rewarded advertisements loaded for each ad unit, shows one on request, and decides the reward.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ads/formats/core/vorel_ads_manager_callbacks.h"
#include "ads/formats/policy/ad_slot.h"
#include "engine/component.h"

namespace shelfwise {

/// An empty placement id stands for the first ad unit.
class AbstractRewarded : public Component {
 public:
  void PreloadRewardedAds();
  /// Fills every slot that is empty or expired: now, or when the running load cycle has ended.
  void LoadReward(const std::string& placementID);
  /// Waits for a load when none is ready. `onFinished` runs once, with whether the reward was earned.
  void ShowRewarded(const std::string& placementID, Callback<void(bool)> onFinished, float minLoadingTime);

  bool IsRewardedReadyToShow(const std::string& placementID) { return GetReadyRewardedAdData(placementID) != nullptr; }
  /// Null when none of the placement's slots is ready.
  AdSlot* GetReadyRewardedAdData(const std::string& placementID);
  bool IsShowingRewarded() const { return isShowingRewarded; }

 protected:
  virtual void SetUpNetworkRewardAds() {}
  /// A network's overrides call these two first.
  virtual void LoadNetworkAd(AdSlot& slot);
  virtual void ShowNetworkAd(AdSlot& slot);
  virtual bool IsRewardedReadyToShow(const AdSlot& slot) const = 0;

  /// The slot that waits for such news of that ad unit, or null.
  AdSlot* GetRewardedAdDataBasedOnID(const std::string& adUnitId, AdHappening happening);
  /// Announces what has happened to the slot's advertisement, then acts on it.
  void Report(AdSlot& slot, AdHappening happening);
  void OnRewardReceived() { CanClaimReward = true; }

 private:
  void SetUpRewardedCaches();
  void ResetRewadedData(AdSlot& slot);
  Task<> RunLoadCycle();
  Task<> LoadInTurn(std::vector<Ref<AdSlot>> slots);
  bool AnyIsLoading() const;
  void OnAdLoadedSuccessed(AdSlot& slot);
  void OnAdLoadedFail(AdSlot& slot);
  void OnLoadTimeout(AdSlot& slot);

  void ServeShowRequest(const std::string& placementID, Callback<void(bool)> onFinished, float minLoadingTime);
  Task<> WaitToShow(std::string placementID, float minLoadingTime);
  void OnDisplayTimeout();
  Task<> DecideReward();
  void EndShow(bool completed);
  void Answer(bool earned);

  std::deque<AdSlot> rewardedAds;
  /// By the ad unit that each was made for, which the waterfall may since have replaced.
  std::map<std::string, std::vector<Ref<AdSlot>>> rewardedAdsDictionary;
  bool isSetuped = false;
  bool isLoadingAds = false;
  bool isLoadPostponed = false;

  // The one show request that is being served.
  bool isShowingRewarded = false;
  Callback<void(bool)> OnRewardedAdFinishedCallback;
  bool CanClaimReward = false;
  /// Stays set after the show, for revenue that is reported late.
  Ref<AdSlot> shown;
  TaskHandle displayTimeout;
};

}  // namespace shelfwise
