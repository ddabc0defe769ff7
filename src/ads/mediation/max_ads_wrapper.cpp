/*
 * Holds what all formats of the adapter share: starting the SDK, routing its events and guarding
 * each show with a timer. An SDK event moves to the main thread, stops the format's display timer
 * if it settles the show, and then reaches the format's handler. A show that brings no such event
 * ends in the same handler, as a failure made here.
 */
#include "ads/mediation/max_ads_wrapper.h"

#include "ads/foreground_wait.h"
#include "ads/mediation/max_ad_id.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/service.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

/// How long the SDK may take to put a loaded advertisement on the screen.
constexpr float kDisplayTimeoutSeconds = 10;

// The events and time-outs live outside the adapter, so they can be subscribed to or set before it
// exists.
struct State {
  Ref<MAXAdsWrapper> instance;
  MAXAdEvents events;
  float interstitialTimeout = 10;
  float rewardedTimeout = 12;
};
const RunLocal<State> state;

// `Hidden` counts too, so an advertisement that has closed cannot time out even if no `Displayed`
// came. Other events, such as a click, leave the timer running.
bool EndsTheWaitForDisplay(SdkAdEvent::Type type) {
  using enum SdkAdEvent::Type;
  return type == Displayed || type == DisplayFailed || type == Hidden;
}

}  // namespace

MAXAdsWrapper* MAXAdsWrapper::Instance() { return state->instance.Get(); }
MAXAdEvents& MAXAdsWrapper::Events() { return state->events; }
float& MAXAdsWrapper::TIMEOUT_LOADINTERAD_SEC() { return state->interstitialTimeout; }
float& MAXAdsWrapper::TIMEOUT_LOADREWARDAD() { return state->rewardedTimeout; }
MediationSdk& MAXAdsWrapper::Sdk() { return Service<MediationSdk>(); }
void MAXAdsWrapper::ShowMediationDebugger() { Sdk().ShowMediationDebugger(); }

void MAXAdsWrapper::Awake() {
  if (ClaimSoleInstance(state->instance, *this) && initializeAutomatically) Initialize();
}

void MAXAdsWrapper::Initialize() {
  if (initializeStatus != InitializeStatus::None) return;
  // The listener and the key are set before the start, so that the SDK has its key and its report
  // is not missed.
  Sdk().AddInitializedListener(OnMainThread<const SdkConfiguration&>({this, &MAXAdsWrapper::OnSdkInitialized}));
  Sdk().SetSdkKey(MAXAdID::SdkKey());
  Sdk().SetVerboseLogging(enableVerboseLogging);
  Sdk().InitializeSdk();
  initializeStatus = InitializeStatus::Initializing;

  Listen(SdkAdFormat::Interstitial, &MAXAdsWrapper::OnInterstitialEvent);
  Listen(SdkAdFormat::Banner, &MAXAdsWrapper::OnBannerEvent);
  Listen(SdkAdFormat::Rewarded, &MAXAdsWrapper::OnRewardedEvent);
  Listen(SdkAdFormat::AppOpen, &MAXAdsWrapper::OnAppOpenEvent);
}

void MAXAdsWrapper::OnSdkInitialized(const SdkConfiguration& configuration) {
  _sdkConfiguration = configuration;
  // Set before the callbacks run, so that one that calls `CheckInitialized` again is answered at
  // once and not added to the list that is cleared below.
  initializeStatus = InitializeStatus::Successful;
  onInitialized.Raise(&_sdkConfiguration);
  onInitialized.Clear();
}

void MAXAdsWrapper::CheckInitialized(InitializedCallback callback) {
  if (initializeStatus == InitializeStatus::Failed) return callback(nullptr);
  if (initializeStatus == InitializeStatus::Successful) return callback(&_sdkConfiguration);
  onInitialized.Subscribe(std::move(callback));
}

void MAXAdsWrapper::Listen(SdkAdFormat format, EventHandler handler) {
  const auto deliver = [this, format, handler](const SdkAdEvent& event) {
    // Cancelled before the handler runs; afterwards, it would stop the timer of a new show that
    // the handler had started.
    if (EndsTheWaitForDisplay(event.type)) displayTimeouts[format].Cancel();
    (this->*handler)(event);
  };
  Sdk().AddAdListener(format, OnMainThread<const SdkAdEvent&>({this, deliver}));
}

bool MAXAdsWrapper::IsReady(SdkAdFormat format, AdPlacement::Type placement) {
  const auto adUnitId = MAXAdID::TryGetAdID(placement);
  return adUnitId && Sdk().IsAdReady(format, *adUnitId);
}

void MAXAdsWrapper::Show(SdkAdFormat format, AdPlacement::Type placement, EventHandler handler) {
  // `GetAdID` throws for a missing unit, before the SDK or the timer is touched.
  Sdk().ShowAd(format, MAXAdID::GetAdID(placement));
  // One timer per format: an older one left running would report a failure against the new show.
  displayTimeouts[format].Cancel();
  displayTimeouts[format] = CoTimeoutDisplay(handler);
}

// Calls the handler directly, not through `deliver`, which would cancel the very task that is
// running. The event's `info` is empty, so a handler cannot learn the ad unit from it.
Task<> MAXAdsWrapper::CoTimeoutDisplay(EventHandler handler) {
  co_await ForegroundSeconds(kDisplayTimeoutSeconds);
  (this->*handler)({.type = SdkAdEvent::Type::DisplayFailed, .info = {}, .error = {"Timeout", "Self timeout"}});
}

void MAXAdsWrapper::RequestInterstitialRewardedNoShow(AdPlacement::Type /*placement*/, RewardDelegate onAdLoaded) {
  onAdLoaded({RewardResult::Type::LoadFailed});
}

void MAXAdsWrapper::ShowInterstitialRewarded(AdPlacement::Type /*placement*/, RewardDelegate onAdClosed) {
  onAdClosed({RewardResult::Type::LoadFailed});
}

}  // namespace shelfwise
