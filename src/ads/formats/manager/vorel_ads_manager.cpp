/*
 * Fronts the network's manager for the rest of the game: each call checks whether it may go ahead
 * and then passes to activeAdsManager. Banner, app-open and interstitial requests go through
 * Admits, while rewarded ones have a looser check of their own. A refused show still calls its
 * callback, so the caller's flow goes on. The loading overlay is shared state: turning it on saves
 * the time scale and whether a banner was on, and turning it off puts both back, so the two calls
 * must come in pairs.
 */
#include "ads/formats/manager/vorel_ads_manager.h"

#include <utility>

#include "ads/flag_text.h"
#include "ads/formats/config/ads_network_setting.h"
#include "ads/formats/core/real_time_waits.h"
#include "ads/formats/core/thread_dispatcher.h"
#include "ads/formats/manager/banner_background.h"
#include "ads/formats/policy/abstract_network_ads_manager.h"
#include "engine/interface/image.h"
#include "engine/player.h"
#include "engine/preferences.h"
#include "playerdata/saturating_add.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

constexpr auto kSessionCountKey = "SESSION_COUNT";
constexpr auto kRemoveAdKey = "REMOVE_AD";

const RunLocal<Ref<VorelAdsManager>> instance;

}  // namespace

VorelAdsManager& VorelAdsManager::Instance() {
  // Relies on the template's component waking during the instantiation, since it is Awake that
  // fills the instance read on the next line.
  if (!*instance) Template::Load(kTemplatePath).Instantiate();
  return **instance;
}

void VorelAdsManager::Awake() {
  // A copy that does not get the claim stops here and sets nothing up.
  if (!ClaimSoleInstance(*instance, *this)) return;
  // Made early because posting to the main thread does not make a dispatcher, and posted actions
  // run only while one lives.
  ThreadDispatcher::Instance();
  if (Image* background = GetBannerBackGroundImage()) background->Object().SetActive(false);
}

const AdsNetworkSetting* VorelAdsManager::AdsSetting() {
  // A setting once found is kept. A missing one stays null and is looked for again at the next
  // call, so callers must check for null.
  if (!adsSetting) adsSetting = AdsNetworkSetting::LoadInstance();
  return adsSetting;
}

void VorelAdsManager::WarnInDebug(const std::string& message) {
  // Goes through Instance, so a warning makes the manager when there is none yet.
  if (Instance().LogAdInfoDebug()) Log::Write(LogType::Warning, message);
}

void VorelAdsManager::SetRemoveAd(bool removed) {
  Log::Info("SET REMOVE AD:{}", FlagText(removed));
  // The saved flag matters to the next run, this field to the current one. A banner already on
  // screen would outlast both, so it is hidden as well.
  isAdRemoved = removed;
  Preferences::SetInt(kRemoveAdKey, removed ? 1 : 0);
  if (removed) HideBanner();
}

// Only a stored 1 counts as removed. Unlike SetRemoveAd this leaves a visible banner alone.
void VorelAdsManager::SetRemoveAdDataFromSave() { isAdRemoved = Preferences::GetInt(kRemoveAdKey) == 1; }

void VorelAdsManager::SetGameSession() {
  Preferences::SetInt(kSessionCountKey, SaturatingAdd(Preferences::GetInt(kSessionCountKey), 1));
}

int VorelAdsManager::GetGameSession() {
  const int session = Preferences::GetInt(kSessionCountKey);
  Log::Info("Current Session Is {}", session);
  return session;
}

bool VorelAdsManager::CanShowAdWithPlacementID(const std::string& placementID) const {
  return CanShowAds() && AdsRemoteConfigManager::CheckCanShowAdFromRemoteConfig(placementID);
}

bool VorelAdsManager::CanConnectToInternet() { return Player::Current().NetworkReachable(); }

// The overlay.

void VorelAdsManager::ToggleLoading(bool on) {
  // A repeated call changes nothing. Without this, a second turn-on would find the banner hidden
  // and the time stopped, and would overwrite what the first had saved. Calls do not nest either:
  // one turn-off ends several turn-ons.
  if (std::exchange(_isLoadingOn, on) == on) return;
  if (on) return TurnLoadingOn();
  TurnLoadingOff();
}

void VorelAdsManager::TurnLoadingOn() {
  // Must be read before the banner is hidden below, or the turn-off would not know to bring it
  // back.
  _isBannerOpen = IsBannerOn();
  if (Clock::TimeScale() > 0) currentTimeScale = Clock::TimeScale();  // A paused game is to stay paused.
  if (generalSetting.ToggleLoadingWhenShowAd) {
    if (loadingObject) loadingObject->SetActive(true);
    if (_isBannerOpen) HideBanner();
    VorelAdsManagerCallbacks::Common::OnToggleLoading().Raise(true);
  }
  if (generalSetting.PauseTimeWhenShowAd) Clock::SetTimeScale(0);
  Log::Info("Toggle Ad Loading On");
}

void VorelAdsManager::TurnLoadingOff() {
  if (generalSetting.ToggleLoadingWhenShowAd) {
    if (loadingObject) loadingObject->SetActive(false);
    if (_isBannerOpen) RestoreBanner();
    VorelAdsManagerCallbacks::Common::OnToggleLoading().Raise(false);
  }
  // Emptied as it is read, so that an old scale cannot leak into the next overlay. A game at 1.5
  // goes to 0 and back to 1.5; one already paused at 0 has nothing saved and stays at 0.
  const std::optional<float> saved = std::exchange(currentTimeScale, std::nullopt);
  if (generalSetting.PauseTimeWhenShowAd && saved) Clock::SetTimeScale(*saved);
  Log::Info("Toggle Ad Loading Off");
}

// The banner.

void VorelAdsManager::ShowBanner(const std::string& placementID, bool collapsible, BannerSize size,
                                 BannerPosition position) {
  if (!Admits(placementID)) return;
  // The remote switch can only forbid collapsing; it does not make a plain banner collapsible.
  const bool mayCollapse = collapsible && AdsRemoteConfigManager::Values().IS_USING_COLLAPSIBLE;
  activeAdsManager->ShowBanner(placementID, {mayCollapse, size, position});
}

void VorelAdsManager::RestoreBanner() { ShowBanner({}, false, BannerSize::Adaptive, BannerPosition::Bottom); }

void VorelAdsManager::HideBanner() {
  // The flag stands for a usable activeAdsManager here, which is called without a null check. It
  // must not be set before that pointer is.
  if (isInitialized) activeAdsManager->HideBanner();
}

void VorelAdsManager::DestroyBanner() {
  if (isInitialized) activeAdsManager->DestroyBanner();
}

// Tests the pointer and not isInitialized, so it answers as soon as there is a network manager.
// The overlay asks this before it hides a banner.
bool VorelAdsManager::IsBannerOn() const { return activeAdsManager && activeAdsManager->IsBannerOn(); }

void VorelAdsManager::ToggleAutoRefreshBanner(bool on) {
  if (activeAdsManager) activeAdsManager->ToggleAutoRefreshBanner(on);
}

void VorelAdsManager::ManualRefreshBanner() {
  if (activeAdsManager) activeAdsManager->ManualRefreshBanner();
}

// Made on first need from the template and kept. The result is null when the template cannot be
// loaded, and a later call tries again.
Image* VorelAdsManager::GetBannerBackGroundImage() {
  if (bannerBackGroundImage) return bannerBackGroundImage.Get();
  if (const Template background = Template::Load(kBannerBackgroundPath)) {
    bannerBackGroundImage = background.Instantiate(&Object()).GetInChildren<Image>();
  }
  return bannerBackGroundImage.Get();
}

void VorelAdsManager::ToggleBannerBackGround(bool on, Vec2 bannerSize, BannerPosition position) {
  if (!bannerSetting.ShowBannerBackGround) return;
  Image* image = GetBannerBackGroundImage();
  // The image is checked first, so a missing one leaves the flag as it was. Turning on what is
  // already on does nothing: a new size or position takes effect only after a turn-off.
  if (!image || std::exchange(bannerSetting.IsBannerBackgroundOn, on) == on) return;
  if (on) return PlaceBannerBackground(*image, bannerSetting, bannerSize, position);
  image->Object().SetActive(false);
}

// App-open advertisements.

void VorelAdsManager::LoadOpenAd(const std::string& placementID) {
  if (Admits(placementID)) activeAdsManager->LoadOpenAd(placementID);
}

void VorelAdsManager::ShowOpenAd(const std::string& placementID, Callback<> onAdClosed) {
  // The callback runs at once, before this returns, so a caller must be ready for it within its
  // own call.
  if (!Admits(placementID)) return onAdClosed();
  activeAdsManager->ShowOpenAd(placementID, std::move(onAdClosed));
}

// The placement plays no part: this tells whether an advertisement is available, while ShowOpenAd
// decides whether the placement is admitted.
bool VorelAdsManager::CanShowOpenAd(const std::string& /*placementID*/) const {
  return isInitialized && activeAdsManager->IsOpenAdAvailable();
}

bool VorelAdsManager::IsShowingOpenAd() const { return isInitialized && activeAdsManager->IsShowingOpenAd(); }

// Interstitials.

void VorelAdsManager::LoadInterstitial(const std::string& placementID) {
  if (Admits(placementID)) activeAdsManager->LoadInterstitial(placementID);
}

void VorelAdsManager::ShowInterstitial(const std::string& placementID, Callback<> onAdClosed, float minLoadingTime) {
  // Refused like an app-open show, with the callback run at once; minLoadingTime then has no
  // effect.
  if (!Admits(placementID)) return onAdClosed();
  activeAdsManager->ShowInterstitial(placementID, std::move(onAdClosed), minLoadingTime);
}

bool VorelAdsManager::CanShowInterstitialAd(const std::string& placementID) const {
  return isInitialized && activeAdsManager->CanShowInterstitial(placementID);
}

bool VorelAdsManager::HasEnoughTimePassedSinceLastInter() const {
  return isInitialized && activeAdsManager->HasEnoughTimePassedSinceLastInter();
}

bool VorelAdsManager::IsShowingInterstitial() const {
  return isInitialized && activeAdsManager->IsShowingInterstitial();
}

void VorelAdsManager::ResetTimeBetweenInterTimeCountDown() {
  if (activeAdsManager) activeAdsManager->ResetTimeBetweenInterCountDown();
}

// Rewarded advertisements.

void VorelAdsManager::LoadReward(const std::string& placementID) {
  // Needs initialisation alone, not Admits, and leaves the placement's remote switch to
  // ShowReward.
  if (isInitialized) activeAdsManager->LoadRewarded(placementID);
}

void VorelAdsManager::ShowReward(const std::string& placementID, Callback<void(bool)> onFinished,
                                 float minLoadingTime) {
  // Skips Admits and CanShowAds: initialisation and the placement's remote switch are enough. A
  // refusal reports false at once, so the caller grants nothing.
  if (!isInitialized || !AdsRemoteConfigManager::CheckCanShowAdFromRemoteConfig(placementID)) return onFinished(false);
  activeAdsManager->ShowRewarded(placementID, std::move(onFinished), minLoadingTime);
}

bool VorelAdsManager::CanShowRewardedAd(const std::string& placementID) const {
  return isInitialized && activeAdsManager->CanShowRewardedAd(placementID);
}

bool VorelAdsManager::IsShowingRewarded() const { return activeAdsManager && activeAdsManager->IsShowingRewarded(); }

// Consent and debugging.

bool VorelAdsManager::IsUserInGDPRGeography() const {
  return isInitialized && activeAdsManager->IsUserInGDPRGeography();
}

void VorelAdsManager::ShowConsentForm(Callback<void(bool)> onShown) {
  if (isInitialized) RunConsentForm(std::move(onShown));
}

Task<> VorelAdsManager::RunConsentForm(Callback<void(bool)> onShown) {
  ToggleLoading(true);
  // Shared with the listener because the network may answer after the wait has given up and this
  // task's frame is gone; the late answer then lands in memory that still exists. Empty means no
  // answer yet, which a plain bool could not tell from a refusal.
  const auto shown = std::make_shared<std::optional<bool>>();
  activeAdsManager->ShowConsentForm({this, [shown](bool success) { *shown = success; }});
  // A service that never answers looks just like a user who is still reading; the form covers the game either way.
  const Polling polling{.step = 0, .budget = generalSetting.ConsentFormTimeout};
  const Task<bool> answered = PollUntil(*this, polling, [&shown] { return shown->has_value(); });
  // PollUntil goes by real time, which matters because the overlay may have stopped game time. It
  // ends with the answer or after ConsentFormTimeout seconds.
  co_await answered;
  // No answer within the timeout counts as false. The listener is called while the overlay is
  // still on, and the overlay goes off after it.
  Guarded([&] { onShown(shown->value_or(false)); });
  ToggleLoading(false);
}

void VorelAdsManager::ResetConsentFormValue() {
  if (isInitialized) activeAdsManager->ResetConsentFormValue();
}

void VorelAdsManager::OpenDebuggerMenu() {
  if (isInitialized) activeAdsManager->OpenDebuggerMenu();
}

}  // namespace shelfwise
