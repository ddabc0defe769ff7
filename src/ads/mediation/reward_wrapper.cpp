/*
 * Runs one rewarded attempt across the ad networks and reports its end. Hidden placements and a
 * missing connection are answered straight away; otherwise `CoReward` awaits the manager's
 * waterfall. Each path ends in `Finish`, which answers the caller and resets the manager.
 */
#include "ads/mediation/reward_wrapper.h"

#include "ads/mediation/ads_manager.h"

namespace shelfwise {
namespace {

constexpr float kPollSeconds = 0.3F;

}  // namespace

void RewardWrapper::Reward(AdPlacement::Type placement, RewardDelegate onFinish) {
  if (_adsManager.configPlacementHideAds(placement)) {
    Finish(placement, onFinish, {RewardResult::Type::LoadFailed, "Disabled"});
  } else if (AdsManager::HasNoInternet()) {
    Finish(placement, onFinish, {RewardResult::Type::LoadFailed, "No Internet connection"});
  } else {
    CoReward(placement, std::move(onFinish));
  }
}

Task<> RewardWrapper::CoReward(AdPlacement::Type placement, RewardDelegate onFinish) {
  _adsManager.showingRewardAd = true;
  const AdsManager::Ask ask = [placement](IAdsNetworkHelper& helper, RewardDelegate answer) {
    helper.Reward(placement, std::move(answer));
  };
  const auto waterfall = _adsManager.RunWaterfall(placement, kPollSeconds, ask);
  co_await waterfall;
  // The caller gets the last answer the waterfall recorded.
  Finish(placement, onFinish, waterfall.Result().lastAnswer);
}

void RewardWrapper::Finish(AdPlacement::Type placement, const RewardDelegate& onFinish, const RewardResult& result) {
  Guarded([&] { onFinish(result); });
  AdsManager::Events().OnRewardAdClosedEvent.Raise(placement, result);
  AdsManager::ToggleLoading(false);
  _adsManager.showingRewardAd = false;

  const bool failed = result.type == RewardResult::Type::LoadFailed;
  if (failed) AdsManager::LogError(result.message, placement.ToString());
  // The error comes after the overlay has been taken down. `Loading` is shown to the player but
  // not logged as an error, while `Canceled` passes without either.
  if (failed || result.type == RewardResult::Type::Loading) AdsManager::ShowError(result, placement.ToString());
}

}  // namespace shelfwise
