/*
 * Loads a rewarded advertisement on demand and shows it as soon as it is ready. `Reward` wraps the
 * caller's delegate in one that shows the advertisement, and passes it to `RequestRewardAd`, which
 * answers at once or starts `CoRequestReward`. That coroutine begins the load and polls until an
 * SDK event changes the state or the time runs out. All of this works on one shared object,
 * `currentRewardAd`, which is reused from one request to the next.
 */
#include "ads/mediation/max_ad_id.h"
#include "ads/mediation/max_ads_wrapper.h"
#include "engine/player.h"

namespace shelfwise {
namespace {

constexpr float kPollSeconds = 0.4F;
constexpr float kOfflineTimeoutSeconds = 3;

using Result = RewardResult::Type;

}  // namespace

RewardAdObject& MAXAdsWrapper::RewardAd() {
  return OrEmpty(currentRewardAd, "currentRewardAd is null.", "Creating new reward ad object");
}

void MAXAdsWrapper::Reward(AdPlacement::Type placement, RewardDelegate onFinish) {
  const auto showWhenLoaded = [this, placement, onFinish](const RewardResult& result) {
    // Without an advertisement to show, the load's result is the final answer. Otherwise the
    // caller hears nothing until the show ends, through `onAdClosed`.
    if (result.type != Result::Loaded || !IsReady(SdkAdFormat::Rewarded, placement)) return onFinish(result);
    RewardAd().onAdClosed = onFinish;
    RewardAd().state = AdObjectState::Showing;
    Show(SdkAdFormat::Rewarded, placement, &MAXAdsWrapper::OnRewardedEvent);
  };
  RequestRewardAd(placement, {this, showWhenLoaded});
}

void MAXAdsWrapper::RequestRewardAd(AdPlacement::Type placement, RewardDelegate onFinish) {
  const auto adUnitId = MAXAdID::TryGetAdID(placement);
  if (!adUnitId) return onFinish({Result::LoadFailed, MAXAdID::MissingIdMessage(placement)});

  RewardAdObject& ad = RewardAd();
  ad.adPlacementType = placement;
  if (ad.CanShow()) return onFinish({Result::Loaded});
  // Only one load runs at a time. The second caller is told so and is not queued, and the first
  // keeps its delegate.
  if (ad.state == AdObjectState::Loading) {
    Log::Info("Reward ad {} is still loading.", placement.ToString());
    return onFinish({Result::Loading});
  }
  coRequestReward.Cancel();  // Its load has been answered, and it must not time this one out.
  coRequestReward = CoRequestReward(placement, *adUnitId, std::move(onFinish));
}

Task<> MAXAdsWrapper::CoRequestReward(AdPlacement::Type placement, std::string adUnitId, RewardDelegate onFinish) {
  const auto isReady = [adUnitId] { return Sdk().IsAdReady(SdkAdFormat::Rewarded, adUnitId); };
  // The SDK's readiness outranks the reported result: if it has an advertisement by now, even a
  // timeout or a failed load is answered with `Loaded`, and `Reward` goes on to show it.
  const auto answer = [isReady, onFinish](const RewardResult& result) {
    onFinish(isReady() ? RewardResult{Result::Loaded} : result);
  };
  RewardAdObject& ad = RewardAd();
  Sdk().LoadAd(SdkAdFormat::Rewarded, adUnitId);
  ad.state = AdObjectState::Loading;
  ad.onAdLoaded = {this, answer};
  Events().onRewardAdRequestedEvent.Raise(placement);

  const float budget = Player::Current().NetworkReachable() ? TIMEOUT_LOADREWARDAD() : kOfflineTimeoutSeconds;
  // The number of waits is the budget divided by the poll time, rounded up. Offline, 3 / 0.4 is
  // 7.5, so steps 0 to 7 each wait and the load is given up after about 3.2 seconds.
  for (float steps = 0; ad.state == AdObjectState::Loading && budget / kPollSeconds > steps; ++steps) {
    co_await RealSeconds(kPollSeconds);
  }
  // Counted as failed, so that the next request loads anew. A late answer still makes the advertisement ready.
  if (ad.state == AdObjectState::Loading) ad.EndLoad(AdObjectState::LoadFailed, {Result::LoadFailed, "Self timeout"});
}

void MAXAdsWrapper::OnRewardedEvent(const SdkAdEvent& event) {
  using enum SdkAdEvent::Type;
  RewardAdObject& ad = RewardAd();
  const AdPlacement::Type placement = ad.adPlacementType;

  switch (event.type) {
    case Loaded:
      ad.EndLoad(AdObjectState::Ready, {Result::Loaded});
      return Events().onRewardAdLoadedEvent.Raise(placement, event.info);
    case LoadFailed:
      ad.EndLoad(AdObjectState::LoadFailed, {Result::LoadFailed, event.error.message});
      return Events().onRewardAdLoadFailedEvent.Raise(placement, event.error);
    case DisplayFailed:
      ad.EndShow(AdObjectState::ShowFailed, {Result::LoadFailed, event.error.message});
      return Events().onRewardAdDisplayFailedEvent.Raise(placement, event.error);
    case ReceivedReward:
      // `Shown` means here that the reward has been earned, not merely that the advertisement
      // appeared. `Hidden` relies on it to tell `Finished` from `Canceled`.
      if (ad.IsOnScreen()) ad.state = AdObjectState::Shown;
      return Events().onRewardAdReceivedRewardEvent.Raise(placement, event.info);
    case Hidden:
      // A show that was given up on may close while the next request is loading.
      if (ad.IsOnScreen()) {
        // The state is read for the result before `EndShow` runs and sets it to `Closed`.
        ad.EndShow(AdObjectState::Closed, {ad.state == AdObjectState::Shown ? Result::Finished : Result::Canceled});
      }
      return Events().onRewardAdHiddenEvent.Raise(placement, event.info);
    case Clicked:
      return Events().onRewardAdClickedEvent.Raise(placement, event.info);
    case RevenuePaid:
      return Events().onRewardAdRevenuePaidEvent.Raise(placement, event.info);
    default:
      return;
  }
}

}  // namespace shelfwise
