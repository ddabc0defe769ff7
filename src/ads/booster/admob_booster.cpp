/*
 * Loads and shows advertisements through the booster's SDK, with one path for both formats.
 * Loading keeps an advertisement under its format and unit, and showing looks it up there. The
 * SDK's answers are relayed through the dispatcher before they reach the request's callbacks or
 * the static events. Until the SDK has answered the initialisation, a load is refused.
 */
#include "ads/booster/admob_booster.h"

#include <set>

#include "ads/foreground_wait.h"
#include "ads/formats/core/real_time_waits.h"
#include "ads/formats/core/thread_dispatcher.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

const RunLocal<std::map<std::pair<BoosterAdFormat, BoosterAdEvent::Type>, AdmobBooster::Event>> events;

}  // namespace

// The first request for an event creates it, so listeners may subscribe before anything is shown.
AdmobBooster::Event& AdmobBooster::EventOf(Format format, Type type) { return (*events)[{format, type}]; }

void AdmobBooster::Initalize() {
  if (_initalize) return;
  ThreadDispatcher::Instance();
  const auto done = [this] {
    _initalize = true;
    Log::Info("Admob Is Initialized");
  };
  Service<BoosterSdk>().Initialize(ThreadDispatcher::Relay(Callback<>(this, done)));
}

void AdmobBooster::LoadInterstitial(const std::string& adUnitId, const AdRequestInfo& request) {
  Load(Format::Interstitial, adUnitId, request);
}

void AdmobBooster::LoadReward(const std::string& adUnitId, const AdRequestInfo& request) {
  Load(Format::Rewarded, adUnitId, request);
}

void AdmobBooster::ShowInterstitial(const std::string& adUnitId, const AdRequestInfo& request) {
  Show(Format::Interstitial, adUnitId, request);
}

void AdmobBooster::ShowReward(const std::string& adUnitId, const AdRequestInfo& request) {
  Show(Format::Rewarded, adUnitId, request);
}

void AdmobBooster::Load(Format format, const std::string& adUnitId, const AdRequestInfo& request) {
  // Answered inside the call, so the caller must be ready for that.
  if (!_initalize) return request.onAdLoaded(false);
  const bool interstitial = format == Format::Interstitial;
  Log::Info("Load {} {}", interstitial ? "_inter" : "_rewardAds", adUnitId);
  std::shared_ptr<BoosterAd>& stored = ads[{format, adUnitId}];
  // An advertisement that can still be shown is kept, and no second one is fetched.
  if (stored && stored->CanShowAd()) return request.onAdLoaded(true);
  stored = nullptr;

  // The reference outlives this call; it holds because a std::map never moves its elements and
  // none is erased here.
  const auto done = [=, &stored](const BoosterLoadResult& result) {
    if (result.ad) {
      stored = result.ad;
    } else if (interstitial) {
      Log::Info("Ad_{}_load_Fail_with_error:_{}", adUnitId, result.error);
    }
    request.onAdLoaded(result.ad != nullptr);
  };
  const Callback<void(const BoosterLoadResult&)> handler{this, done};
  Service<BoosterSdk>().Load(format, adUnitId, ThreadDispatcher::Relay(handler));
}

Task<> AdmobBooster::Show(Format format, std::string adUnitId, AdRequestInfo request) {
  // Its own share keeps the advertisement alive while it shows, even if a load replaces the stored
  // one.
  const std::shared_ptr<BoosterAd> ad = ads[{format, adUnitId}];
  if (!ad || !ad->CanShowAd()) {
    request.onAdClose(false);
    co_return;
  }

  // Shared with the listener, which may still be called after this task has ended.
  const auto heard = std::make_shared<std::set<Type>>();
  const auto listen = [heard, format, name = request.name](const BoosterAdEvent& event) {
    heard->insert(event.type);
    EventOf(format, event.type).Raise(name, event);
  };
  ad->Show(ThreadDispatcher::Relay(Callback<void(const BoosterAdEvent&)>(this, listen)));

  const Task<> timeout = ForegroundSeconds(kDisplayTimeout);
  while (heard->empty() && timeout.IsRunning()) co_await NextFrame();
  // The limit applies only until the first event of any kind; after that the wait for a close or a
  // failure has no limit.
  timeout.Cancel();
  while (!heard->empty() && !heard->contains(Type::Closed) && !heard->contains(Type::Failed)) co_await NextFrame();

  bool success = heard->contains(Type::Closed);
  if (success && format == Format::Rewarded) {
    // The reward may be reported after the close, so a closed rewarded advertisement gets some
    // more time before it counts as unrewarded.
    const Task<bool> reward = PollUntil(*this, kLateRewardWait, [&] { return heard->contains(Type::Reward); });
    success = co_await reward;
  }
  request.onAdClose(success);
}

}  // namespace shelfwise
