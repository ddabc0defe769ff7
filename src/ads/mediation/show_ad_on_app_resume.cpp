/*
 * Shows an app-open advertisement when the game returns from the background, then starts a
 * cooldown that `Update` counts down. A visible banner is hidden for the show, and `OnAdClosed`
 * brings it back and requests the next advertisement.
 */
#include "ads/mediation/show_ad_on_app_resume.h"

#include "ads/mediation/ads_manager.h"
#include "engine/clock.h"
#include "engine/run_local.h"
#include "engine/scene_object.h"

namespace shelfwise {
namespace {

struct Switch {
  bool on = true;
};
const RunLocal<Switch> resumeAdSwitch;

}  // namespace

bool& ShowAdOnAppResume::overrideShowAdOnResume() { return resumeAdSwitch->on; }

void ShowAdOnAppResume::Start() {
  Object().KeepAcrossScenes();
  // A screen that opens behind the advertisement and wants no banner must not get the last screen's back.
  AdsManager::Events().onBannerHidden.Subscribe(this, [this] { showingBanner.reset(); });
}

void ShowAdOnAppResume::Update() {
  if (state != State::OnCooldown) return;
  timerShowAd += Clock::Delta();
  if (timerShowAd >= timeBetweenAppOpenAdSec) state = State::Ready;
}

void ShowAdOnAppResume::OnApplicationPause(bool paused) {
  // Called on pausing and on resuming; only resuming matters, and only once the manager exists.
  if (paused || !AdsManager::Initialized()) return;
  Log::Info("APPLICATION IS UNPAUSE, PREPARE TO SHOW OPEN AD");
  AdsManager& manager = AdsManager::Instance();
  if (!showAdOnResume || !overrideShowAdOnResume() || state == State::OnCooldown) return;
  if (manager.ShowingInterstitial() || manager.ShowingRewardAd()) return;

  if (const auto banner = manager.CurrentShowingBanner()) {
    showingBannerTransform = manager.CurrentShowingBannerTransform().value_or(BannerTransform::defaultValue);
    manager.HideBanner();
    // Recorded after `HideBanner`, because the `onBannerHidden` handler from `Start` clears this
    // field. Set earlier, it would be lost and the banner would not return.
    showingBanner = banner;
  }
  manager.ShowAppOpenAd(appOpenAdPlacement, {this, &ShowAdOnAppResume::OnAdClosed});
  timerShowAd = 0;
  // The cooldown starts whether or not an advertisement could be shown.
  state = State::OnCooldown;
}

void ShowAdOnAppResume::OnAdClosed(bool /*success*/) {
  AdsManager& manager = AdsManager::Instance();
  manager.RequestAppOpenAd(appOpenAdPlacement);
  if (showingBanner) manager.ShowBanner(*showingBanner, showingBannerTransform);
  showingBanner.reset();
}

}  // namespace shelfwise
