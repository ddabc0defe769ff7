/*
 * Stands between the game and the ad network adapters: callers ask by placement, and the manager
 * decides whether an advertisement may be requested, from which network, and who hears the
 * outcome. A load runs the waterfall, which asks networks in order until one succeeds; for
 * interstitials and app-open advertisements the winner is remembered and the later show goes to
 * it. `Initialize` has to come first, since the gates refuse until it has run. Events, the
 * initialized flag and the overlay's state live outside the instance, so they can be used before
 * it exists.
 */
#include "ads/mediation/ads_manager.h"

#include <algorithm>

#include "ads/flag_text.h"
#include "ads/mediation/max_ads_wrapper.h"
#include "ads/mediation/remote_config_ads_placement.h"
#include "ads/mediation/reward_wrapper.h"
#include "engine/player.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "services/screen_time/scene_change_event_handler.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

constexpr float kBannerPollSeconds = 0.3F;
constexpr float kLoadPollSeconds = 0.05F;
constexpr auto kNotInitialized = "AdsManager has not been initialized.";

struct State {
  Ref<AdsManager> instance;
  AdsManagerEvents events;
  float timeBetweenAds = 18;
  bool initialized = false;
  bool loadingActive = false;
};
const RunLocal<State> state;

/// Lets the waterfall, which judges `RewardResult`s, hear a format that answers with a flag.
InterstitialDelegate AsFlag(RewardDelegate answer) {
  // A flag cannot tell why a load failed, so false becomes `LoadFailed`, which lets the waterfall
  // go on to the next network; it can never become `Canceled`, which would end it.
  return {kNoOwner, [answer = std::move(answer)](bool success) {
            answer({success ? RewardResult::Type::Finished : RewardResult::Type::LoadFailed});
          }};
}

/// A caller that fails must not leave the manager half way, with a flag set or the overlay up.
void Tell(const InterstitialDelegate& caller, bool success) {
  Guarded([&] { caller(success); });
}

}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

AdsManager& AdsManager::Instance() {
  // Relies on `Awake` running during `Instantiate`: that is where the instance is recorded, and
  // the next line dereferences it.
  if (!state->instance) Template::Load(kTemplatePath).Instantiate(&Scenes::Persistent().Root());
  return *state->instance;
}

AdsManagerEvents& AdsManager::Events() { return state->events; }
float& AdsManager::TIME_BETWEEN_ADS() { return state->timeBetweenAds; }
bool AdsManager::Initialized() { return state->initialized; }

void AdsManager::Awake() {
  if (!ClaimSoleInstance(state->instance, *this)) return;
  // Set only after the claim has succeeded, so a duplicate manager cannot take over the hook.
  SceneChangeEventHandler::IsAdShowing() = {this, &AdsManager::ShowingFullScreenAd};
  if (initializeAutomatically) Initialize();
}

// The pacing of shows is measured on this clock, which starts at zero and advances only while the
// manager is updated.
void AdsManager::Update() { _timeInGame += Clock::Delta(); }

void AdsManager::Initialize() {
  if (Initialized()) return;
  noAds.emplace_back(kNoOwner, &HasNoInternet);
  CreateAdapters();
  _rewardWrapper = std::make_unique<RewardWrapper>(*this);
  state->initialized = true;
  // Raised last, so that listeners who request an advertisement at once find the gates, the
  // adapters and the reward wrapper in place.
  Events().OnInitializedEvent.Raise(true);
}

void AdsManager::CreateAdapters() {
  const Template adapter = Template::Load(MAXAdsWrapper::kTemplatePath);
  if (adapter) _MAXHelper = adapter.Instantiate(&Scenes::Persistent().Root()).Get<IAdsNetworkHelper>();
  // Without an adapter the default priority stays empty; a waterfall over it asks nobody and ends
  // without a winner.
  if (!_MAXHelper) return;
  adsNetworkHelpers.push_back(_MAXHelper);
  defaultAdsNetworkPriority.push_back(CustomMediation::AD_NETWORK::AppLovinMAX);
}

IAdsNetworkHelper* AdsManager::GetAdsNetworkHelper(CustomMediation::AD_NETWORK network) const {
  if (network == CustomMediation::AD_NETWORK::AppLovinMAX && _MAXHelper) return _MAXHelper.Get();
  Log::Error("There is no adapter for the ad network {}.", CustomMediation::ToString(network));
  return nullptr;
}

const AdsManager::NetworkList& AdsManager::GetAdsNetworkPriority(AdPlacement::Type placement) const {
  const NetworkList* configured = configPlacementAdsNetworkPriority(placement);
  // Only a null list falls back to the default. A configured list that is empty is taken as it
  // stands, and the load then fails.
  return configured ? *configured : defaultAdsNetworkPriority;
}

Task<AdsManager::WaterfallResult> AdsManager::RunWaterfall(AdPlacement::Type placement, float pollSeconds, Ask ask) {
  WaterfallResult result;
  // Copied because the loop is suspended between networks, and the list it came from may change
  // meanwhile.
  const NetworkList networks = GetAdsNetworkPriority(placement);
  for (const CustomMediation::AD_NETWORK network : networks) {
    const Ref<IAdsNetworkHelper> helper = GetAdsNetworkHelper(network);
    if (!helper) continue;

    // Shared with the callback, so an answer that arrives after this task has been cancelled still
    // has somewhere to go. The loop below sets no time limit and depends on the adapter answering.
    const auto answer = std::make_shared<std::optional<RewardResult>>();
    ask(*helper, {kNoOwner, [answer](const RewardResult& given) { *answer = given; }});
    while (!answer->has_value()) co_await RealSeconds(pollSeconds);

    result.lastAnswer = **answer;
    if (result.lastAnswer.IsFinished()) result.winner = helper;
    // `Finished` ends the search with a winner and `Canceled` ends it without one; any other
    // answer moves on to the next network.
    if (result.winner || result.lastAnswer.type == RewardResult::Type::Canceled) break;
  }
  co_return result;
}

// Gates and pacing.

bool AdsManager::DoNotShowAds(AdPlacement::Type placement) const {
  if (!Initialized()) {
    Log::Error(kNotInitialized);
    return true;
  }
  const auto objects = [](const NoAdsDelegate& predicate) { return predicate(); };
  // One objecting predicate is enough to refuse, and the placement's own setting is asked only
  // when none objects.
  return std::any_of(noAds.begin(), noAds.end(), objects) || configPlacementHideAds(placement);
}

bool AdsManager::HasNoInternet() { return !Player::Current().NetworkReachable(); }

bool AdsManager::HasEnoughTimeBetweenInterstitial(std::optional<AdPlacement::Type> placement) const {
  float interval = TIME_BETWEEN_ADS();
  if (const auto* settings = RemoteConfigAdsPlacement::Instance(); settings && placement) {
    const auto* record = settings->GetPlacementConfigData(*placement);
    // A placement's own interval replaces the general one only when it is positive; zero or less
    // keeps the general value.
    if (record && record->timeBetweenShow > 0) interval = record->timeBetweenShow;
  }
  // With the initial interval of 18 and a last show at 100, the answer is false at 117 and true
  // from 118 on. `ShowInterstitial` does not ask this itself, so the pacing is up to its caller.
  return interval <= _timeInGame - timeLastShowInterstitial;
}

bool AdsManager::HasEnoughTimeBetweenAppOpenAd() const {
  return TIME_BETWEEN_APP_OPEN_ADS <= _timeInGame - timeLastShowAppOpenAd;
}

// Banners.

void AdsManager::ShowBanner(AdPlacement::Type placement, BoolDelegate onAdLoaded) {
  ShowBanner(placement, BannerTransform::defaultValue, std::move(onAdLoaded));
}

void AdsManager::ShowBanner(AdPlacement::Type placement, BannerTransform bannerTransform, BoolDelegate onAdLoaded) {
  if (currentShowingBanner) return Log::Info("AdsManager: A banner is already being shown");
  if (DoNotShowAds(placement)) return onAdLoaded(false);
  // A request made while another is still running is ignored, and its `onAdLoaded` is not called.
  if (!bannerRequest.IsRunning()) bannerRequest = CoShowBanner(placement, bannerTransform, std::move(onAdLoaded));
}

Task<> AdsManager::CoShowBanner(AdPlacement::Type placement, BannerTransform bannerTransform, BoolDelegate onAdLoaded) {
  const Ask ask = [this, placement, bannerTransform, onAdLoaded](IAdsNetworkHelper& helper, RewardDelegate answer) {
    // Can run more than once, since the adapter may report further loads of the same banner. The
    // first report settles the waterfall; a later failure clears the record, so that a new banner
    // can be requested.
    const auto onEachLoad = [this, onAdLoaded, record = AsFlag(std::move(answer))](bool loaded) {
      record(loaded);
      if (!loaded) ForgetBanner();
      Tell(onAdLoaded, loaded);
    };
    helper.ShowBanner(placement, bannerTransform, {this, onEachLoad});
  };
  const auto waterfall = RunWaterfall(placement, kBannerPollSeconds, ask);
  co_await waterfall;
  if (!waterfall.Result().winner) co_return;
  currentShowingBanner = placement;
  currentShowingBannerTransform = bannerTransform;
}

void AdsManager::HideBanner() {
  if (!Initialized()) return;
  bannerRequest.Cancel();  // Or its next look would record the hidden banner as shown.
  for (const auto& helper : adsNetworkHelpers) helper->HideBanner();
  // Clears the record that would otherwise make the next `ShowBanner` return early.
  ForgetBanner();
  Events().onBannerHidden.Raise();
}

void AdsManager::ForgetBanner() {
  currentShowingBanner.reset();
  currentShowingBannerTransform.reset();
}

// Interstitials.

void AdsManager::RequestInterstitialNoShow(AdPlacement::Type placement, InterstitialDelegate onAdLoaded,
                                           bool showLoading) {
  if (DoNotShowAds(placement)) return onAdLoaded(false);
  if (isLoadingInterstitial) {
    const std::string reason = "Previous interstitial request is still loading";
    Log::Warning("{}", reason);
    Tell(onAdLoaded, false);
    return Events().OnInterAdLoadFailedEvent.Raise(placement, reason);
  }
  // Raised before the request starts, because the end of the request lowers it again.
  if (showLoading) ToggleLoading(true);
  CoRequestInterstitialNoShow(placement, std::move(onAdLoaded), showLoading);
}

Task<> AdsManager::CoRequestInterstitialNoShow(AdPlacement::Type placement, InterstitialDelegate onAdLoaded,
                                               bool showLoading) {
  isLoadingInterstitial = true;
  const Ask ask = [placement, showLoading](IAdsNetworkHelper& helper, RewardDelegate answer) {
    helper.RequestInterstitialNoShow(placement, AsFlag(std::move(answer)), showLoading);
  };
  const auto waterfall = RunWaterfall(placement, kLoadPollSeconds, ask);
  co_await waterfall;

  if (const auto winner = waterfall.Result().winner) {
    // Set before the caller is told, since the caller may show the interstitial from within its
    // callback.
    currentInterAdsHelper = winner;
    Tell(onAdLoaded, true);
    Events().OnInterAdLoadedEvent.Raise(placement);
  } else {
    Tell(onAdLoaded, false);
    Events().OnInterAdLoadFailedEvent.Raise(placement, "All ad networks load failed");
  }
  // Cleared only after the caller and the listeners have been told, so a request made from inside
  // their callbacks is still turned away as a second one.
  isLoadingInterstitial = false;
  if (showLoading) ToggleLoading(false);
}

void AdsManager::ShowInterstitial(AdPlacement::Type placement, InterstitialDelegate onAdClosed) {
  if (DoNotShowAds(placement) || showingInterstitial) return onAdClosed(false);
  if (!currentInterAdsHelper) {
    Log::Error("currentAdsHelper is null due to all ads failed to load");
    return onAdClosed(false);
  }
  const auto closed = [this, placement, onAdClosed](bool success) {
    showingInterstitial = false;
    Tell(onAdClosed, success);
    Events().OnInterAdClosedEvent.Raise(placement, success);
  };
  // Set before the adapter is called: if it answers at once, `closed` clears the flag, and setting
  // it afterwards would block later shows.
  showingInterstitial = true;
  currentInterAdsHelper->ShowInterstitial(placement, {this, closed});
  // Counts from the start of the show, not from its close, and also when the adapter reports a
  // failure.
  timeLastShowInterstitial = _timeInGame;
}

// Rewarded advertisements.

void AdsManager::Reward(AdPlacement::Type placement, RewardDelegate onFinish) {
  // Fetched before the test below, because creating the manager can also initialize it.
  AdsManager& manager = Instance();
  // The reward wrapper exists only after `Initialize`, so going on without this test would call
  // through a null pointer.
  if (!Initialized()) {
    Log::Error(kNotInitialized);
    return onFinish({RewardResult::Type::LoadFailed, kNotInitialized});
  }
  // The overlay and the adapter's one advertisement belong to the attempt that is under way.
  if (manager.showingRewardAd) return onFinish({RewardResult::Type::Loading});
  ToggleLoading(true);
  manager._rewardWrapper->Reward(placement, std::move(onFinish));
}

// App-open advertisements.

void AdsManager::RequestAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdLoaded, bool showLoading) {
  if (DoNotShowAds(placement)) return onAdLoaded(false);
  // Only a note in the log; the request goes ahead.
  if (showingAppOpenAd) Log::Info("An App Open Ad is showing, request an ad now could cause error.");
  if (showLoading) ToggleLoading(true);
  CoRequestAppOpenAd(placement, std::move(onAdLoaded), showLoading);
}

Task<> AdsManager::CoRequestAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdLoaded, bool showLoading) {
  const Ask ask = [placement](IAdsNetworkHelper& helper, RewardDelegate answer) {
    helper.RequestAppOpenAd(placement, std::move(answer));
  };
  const auto waterfall = RunWaterfall(placement, kLoadPollSeconds, ask);
  co_await waterfall;

  const auto winner = waterfall.Result().winner;
  // A failed load keeps the helper of the last success, so a show can still be tried with it.
  if (winner) currentAppOpenAdsHelper = winner;
  Tell(onAdLoaded, static_cast<bool>(winner));
  if (showLoading) ToggleLoading(false);
}

void AdsManager::ShowAppOpenAd(AdPlacement::Type placement, InterstitialDelegate onAdClosed) {
  // Refusals end here too, so listeners can receive `OnAppOpenAdClosed` without an
  // `OnAppOpenAdOpened` before it.
  const auto finish = [placement, onAdClosed](bool success) {
    Tell(onAdClosed, success);
    Events().OnAppOpenAdClosed.Raise(placement);
  };
  // Unlike the interstitial, this format checks its own pacing. It also gives way to any
  // full-screen advertisement and to the loading overlay.
  if (DoNotShowAds(placement) || !HasEnoughTimeBetweenAppOpenAd() || ShowingFullScreenAd() || state->loadingActive) {
    return finish(false);
  }
  if (!currentAppOpenAdsHelper) {
    Log::Error("Show Open Ad failed. No Admob Helper.");
    return finish(false);
  }
  const auto closed = [this, finish](bool success) {
    showingAppOpenAd = false;
    finish(success);
  };
  showingAppOpenAd = true;
  // Raised ahead of the adapter's call, so that opening is announced before closing even when the
  // adapter answers at once.
  Events().OnAppOpenAdOpened.Raise(placement);
  currentAppOpenAdsHelper->ShowAppOpenAd(placement, {this, closed});
  timeLastShowAppOpenAd = _timeInGame;
}

// The game's hooks.

void AdsManager::ToggleLoading(bool active) {
  // Recorded even when no hook is assigned, because `ShowAppOpenAd` refuses while it is set.
  state->loadingActive = active;
  if (Events().onToggleLoading) return Events().onToggleLoading(active);
  Log::Warning("Loading overlay should be toggled {}. Assign a function to this Action.", FlagText(active));
}

void AdsManager::LogError(const std::string& message, const std::string& placementName) {
  Events().onAdLoadFailed(message, placementName);
}

void AdsManager::ShowError(const RewardResult& result, const std::string& placementName) {
  Events().showErrorMessage(result, placementName);
}

}  // namespace shelfwise
