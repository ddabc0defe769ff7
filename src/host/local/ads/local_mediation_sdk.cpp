/*
 * Plays the part of an ad mediation service: requests go to the named services of the context, and
 * the answers come back to the main thread, where they change the state and raise events. A
 * full-screen ad moves from LoadAd into readyAds, and ShowAd takes it out again and opens a test
 * card. A banner lives in a map under its unit id, with a strip and a few flags that decide when
 * it is visible and when it pays. Loads fail until InitializeSdk has finished, which may include
 * asking for consent.
 */
#include "host/local/ads/local_mediation_sdk.h"

#include "engine/main_thread_dispatcher.h"
#include "engine/scene.h"
#include "host/local/ads/local_consent.h"
#include "host/local/ads/test_ad_card.h"
#include "host/local/ads/test_banner.h"
#include "host/local/plain_card.h"
#include "host/local/service_timer.h"

namespace shelfwise {
namespace {

using Event = SdkAdEvent::Type;

struct FormatFacts {
  const char* name;
  double revenue;
};

FormatFacts FactsOf(SdkAdFormat format) {
  switch (format) {
    case SdkAdFormat::Banner:
      return {"BANNER", 0.00025};
    case SdkAdFormat::Interstitial:
      return {"INTER", 0.0125};
    case SdkAdFormat::Rewarded:
      return {"REWARDED", 0.025};
    case SdkAdFormat::AppOpen:
      return {"APPOPEN", 0.00625};
  }
  return {"", 0};
}

// The network is checked first, so a load that is both offline and too early reports NoNetwork.
// NoFill is left for a service that was told to fail.
SdkError LoadError(bool initialized) {
  if (!Player::Current().NetworkReachable()) return {"NoNetwork", "The network is unreachable"};
  if (!initialized) return {"NotInitialized", "The ad service has not started"};
  return {"NoFill", "No advertisement is available"};
}

}  // namespace

LocalMediationSdk::LocalMediationSdk(ServiceContext context, std::shared_ptr<LocalConsent> consent)
    : context(std::move(context)), consent(std::move(consent)) {}

double LocalMediationSdk::RevenueOf(SdkAdFormat format) { return FactsOf(format).revenue; }

// Starting.

void LocalMediationSdk::AddInitializedListener(std::function<void(const SdkConfiguration&)> listener) {
  initializedListeners.push_back(std::move(listener));
}

void LocalMediationSdk::InitializeSdk() {
  const auto onAnswer = [this](bool ok) {
    // A failed start leaves `initialized` false and tells no listener, and InitializeSdk can be
    // called again.
    if (!ok) return;
    if (!consent->MustAsk()) return FinishInitializing();
    // The error is dropped on purpose of the flow: the start finishes even when the form cannot
    // open. No choice is stored then, so under GDPR CanShowAds stays false.
    consent->ShowForm({this, [this](const std::optional<SdkError>&) { FinishInitializing(); }});
  };
  context.Answer("adInit", OnMainThread<bool>({this, onAnswer}));
}

void LocalMediationSdk::FinishInitializing() {
  // This must come before the loop, because GetSdkConfiguration returns an empty configuration
  // until it is set.
  initialized = true;
  for (const auto& listener : initializedListeners) {
    // Each call holds its own copy of the listener, as the vector may grow and move its elements
    // before the timer runs. A listener added after this point is not told of this start.
    context.timer->After(0, [listener, configuration = GetSdkConfiguration()] { listener(configuration); });
  }
}

SdkConfiguration LocalMediationSdk::GetSdkConfiguration() const {
  if (!initialized) return {};
  return {consent->IsGdpr() ? ConsentGeography::Gdpr : ConsentGeography::Other};
}

// Events and loads.

void LocalMediationSdk::AddAdListener(SdkAdFormat format, std::function<void(const SdkAdEvent&)> listener) {
  adListeners[format].push_back(std::move(listener));
}

// Every event carries the revenue of its format, not just RevenuePaid. A banner's Loaded event has
// 0.00025 too, so a listener that sums income must look at the type.
void LocalMediationSdk::Raise(const AdUnit& unit, SdkAdEvent::Type type, SdkError error) {
  const auto [formatName, revenue] = FactsOf(unit.format);
  if (verbose) Log::Info("Mediation: event {} of {} {} {}", static_cast<int>(type), formatName, unit.id, error.message);
  const SdkAdEvent event{type, {unit.id, kNetworkName, formatName, revenue, "exact"}, std::move(error)};
  for (const auto& listener : adListeners[unit.format]) context.timer->After(0, [listener, event] { listener(event); });
}

void LocalMediationSdk::Load(const AdUnit& unit, Callback<> onLoaded) {
  const auto onAnswer = [this, unit, onLoaded](bool ok) {
    // This comes first, so that a load whose owner is gone raises neither Loaded nor LoadFailed.
    if (!onLoaded) return;
    if (!ok || !initialized) return Raise(unit, Event::LoadFailed, LoadError(initialized));
    // Loaded is queued ahead of onLoaded, which for a visible banner goes on to queue RevenuePaid.
    Raise(unit, Event::Loaded);
    onLoaded();
  };
  context.AnswerOnline("adLoad", OnMainThread<bool>({this, onAnswer}));
}

// Full-screen advertisements.

void LocalMediationSdk::LoadAd(SdkAdFormat format, const std::string& adUnitId) {
  const AdUnit unit{format, adUnitId};
  // The set holds a unit once, so two loads of the same unit still allow only one show.
  Load(unit, {this, [this, unit] { readyAds.insert(unit); }});
}

bool LocalMediationSdk::IsAdReady(SdkAdFormat format, const std::string& adUnitId) const {
  return readyAds.contains({format, adUnitId});
}

void LocalMediationSdk::ShowAd(SdkAdFormat format, const std::string& adUnitId) {
  const AdUnit unit{format, adUnitId};
  // The erase both tests for the ad and uses it up. If the show then fails, for whatever reason,
  // the unit must be loaded again.
  if (readyAds.erase(unit) == 0) return Raise(unit, Event::DisplayFailed, {"NotReady", "No advertisement is loaded"});
  const auto onAnswer = [this, unit](bool ok) {
    if (ok) return Display(unit);
    Raise(unit, Event::DisplayFailed, {"DisplayFailed", "The advertisement could not be shown"});
  };
  context.Answer("adShow", OnMainThread<bool>({this, onAnswer}));
}

void LocalMediationSdk::Display(const AdUnit& unit) {
  // `unit` is captured by reference only for the calls below. The inner callback copies it,
  // because the card is tapped long after Display has returned.
  const auto raiser = [this, &unit](Event type) { return Callback<>(this, [this, unit, type] { Raise(unit, type); }); };
  const bool shown = TestAdCard::Show({.format = unit.format,
                                       .caption = kNetworkName,
                                       .onClicked = raiser(Event::Clicked),
                                       .onRewardEarned = raiser(Event::ReceivedReward),
                                       .onClosed = raiser(Event::Hidden)});
  if (!shown) return Raise(unit, Event::DisplayFailed, {"AlreadyShowing", "Another advertisement is showing"});
  Raise(unit, Event::Displayed);
  Raise(unit, Event::RevenuePaid);
}

// Banners.

LocalMediationSdk::Banner* LocalMediationSdk::FindBanner(const std::string& adUnitId) {
  const auto found = banners.find(adUnitId);
  return found == banners.end() ? nullptr : &found->second;
}

void LocalMediationSdk::CreateBanner(const std::string& adUnitId, SdkBannerPosition position) {
  // Creating a banner for an id that has one replaces it, with its flags back at their defaults.
  DestroyBanner(adUnitId);
  Banner& banner = banners[adUnitId];
  banner.strip = TestBanner::Create(position);
  LoadBanner(adUnitId);
  // The coroutine keeps a reference to the banner. That holds because a std::map does not move its
  // elements when others come or go.
  RefreshBanner(banner, this, adUnitId);
}

// The id is taken by value, since the coroutine outlives the call and a reference could dangle
// after the first wait.
Task<> LocalMediationSdk::RefreshBanner(Banner& banner, LocalMediationSdk* sdk, std::string adUnitId) {
  while (true) {
    co_await RealSeconds(kBannerRefreshSeconds);
    // An ad that is loaded but not yet seen is kept. If it loads at once while hidden, the check
    // at 30 s skips it; shown at 40 s it is paid for, and the check at 60 s loads the next.
    if (banner.autoRefresh && (banner.paid || !banner.loaded)) sdk->LoadBanner(adUnitId);
  }
}

void LocalMediationSdk::LoadBanner(const std::string& adUnitId) {
  Banner* banner = FindBanner(adUnitId);
  if (!banner) return;
  const auto onLoaded = [this, banner, adUnitId] {
    banner->loaded = true;
    banner->paid = false;
    UpdateBanner(adUnitId);
  };
  // The banner owns the callback, so a load that is answered after DestroyBanner never touches the
  // dead pointer.
  Load({SdkAdFormat::Banner, adUnitId}, {banner, onLoaded});
}

void LocalMediationSdk::UpdateBanner(const std::string& adUnitId) {
  // at() throws for an unknown id, so callers must know that the banner exists.
  Banner& banner = banners.at(adUnitId);
  const bool visible = banner.wanted && banner.loaded;
  if (banner.strip) banner.strip->Object().SetActive(visible);
  // `paid` is set only when the banner is visible, because && stops before the exchange otherwise.
  // Hiding and showing the same ad pays once; the next load resets the flag.
  if (visible && !std::exchange(banner.paid, true)) Raise({SdkAdFormat::Banner, adUnitId}, Event::RevenuePaid);
}

void LocalMediationSdk::ShowBanner(const std::string& adUnitId) { SetBannerWanted(adUnitId, true); }

void LocalMediationSdk::HideBanner(const std::string& adUnitId) { SetBannerWanted(adUnitId, false); }

void LocalMediationSdk::SetBannerWanted(const std::string& adUnitId, bool wanted) {
  Banner* banner = FindBanner(adUnitId);
  if (!banner) return;
  banner->wanted = wanted;
  UpdateBanner(adUnitId);
}

void LocalMediationSdk::DestroyBanner(const std::string& adUnitId) {
  HideBanner(adUnitId);
  // The extracted node keeps the Banner alive until the end of this method, while the map no
  // longer finds it. For an unknown id the node is empty and nothing happens.
  const auto gone = banners.extract(adUnitId);
  if (gone && gone.mapped().strip) gone.mapped().strip->Object().Destroy();
}

void LocalMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  if (Banner* banner = FindBanner(adUnitId)) banner->strip->SetBackgroundColor(color);
}

void LocalMediationSdk::SetBannerAutoRefresh(const std::string& adUnitId, bool on) {
  if (Banner* banner = FindBanner(adUnitId)) banner->autoRefresh = on;
}

Vec2 LocalMediationSdk::GetBannerLayoutSize(const std::string& adUnitId) const {
  return banners.contains(adUnitId) ? TestBanner::Size() : Vec2(0);
}

// The consent form and the debugger.

void LocalMediationSdk::ShowConsentFormForExistingUser(std::function<void(std::optional<SdkError>)> done) {
  // The outcome is passed on through the timer, like the other listener calls. MustAsk is not
  // consulted, so a player who has already chosen can choose again.
  const auto report = [this, done](const std::optional<SdkError>& error) {
    context.timer->After(0, [done, error] { done(error); });
  };
  consent->ShowForm({this, report});
}

void LocalMediationSdk::ShowMediationDebugger() {
  const auto yesNo = [](bool flag) { return flag ? "yes" : "no"; };
  std::string report =
      fmt::format("Network: {}\nInitialised: {}\nKey given: {}\nUser: {}\nGeography: {}\nConsent: {}\n", kNetworkName,
                  yesNo(initialized), yesNo(hasKey), userId.empty() ? "none" : userId,
                  ToString(GetSdkConfiguration().consentGeography), yesNo(consent->CanShowAds()));
  for (const AdUnit& unit : readyAds) report += fmt::format("Ready: {} {}\n", FactsOf(unit.format).name, unit.id);

  Scenes::Persistent().Root().BuildChild("MediationDebugger", [&report](SceneObject& root) {
    SceneObject& card = plain::AddCard(root, "Mediation debugger");
    plain::AddParagraph(card, report);
    plain::AddButton(card, "CloseDebugger", "Close").onClick.Subscribe(&root, [&root] { root.Destroy(); });
  });
}

}  // namespace shelfwise
