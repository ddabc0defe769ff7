/*
 * Plays advertisements while the services answer from threads of their own, and checks that
 * rewards reach the game on the main thread. Each test sets its service delays before the launch,
 * then shows, watches and closes advertisements and counts the analytics events they left. Both
 * finish by quitting with a request still open.
 */
#include <cstdlib>
#include <thread>

#include "ads/booster/ads_booster_revenue.h"
#include "ads/facade/ads_utils.h"
#include "engine/service.h"
#include "platform/mediation_sdk.h"
#include "tests/support/ads_test.h"

namespace shelfwise {
namespace {

class ThreadedMediationTest : public AdsTest {
 protected:
  /// The services keep the system's time here, so the frames must not outrun them.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition) {
    // The condition runs before every frame, so each frame takes at least the two milliseconds of
    // the sleep. The limit of 60 seconds counts the run's frames, not the system's time.
    return RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return condition();
        },
        60);
  }

  void WatchAndClose(double seconds) {
    ASSERT_TRUE(PlayUntil([this] { return !Ui().ad.empty(); }));
    Wait(seconds);
    Tap("CloseAd");
  }
};

TEST_F(ThreadedMediationTest, EventsFromTheSdksThreadReachTheGameOnTheMainOne) {
  // The dummy driver lets SDL open its audio on a machine without a sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  options.game.live = true;
  for (const char* name : {"analytics", "remoteConfig", "adInit", "adLoad", "adShow"}) services[name]["delay"] = 0;
  LaunchToSplash();
  // Shared, because the listener may outlive this test's body, and atomic, because the SDK's
  // thread writes what the main one reads.
  const auto raisedElsewhere = std::make_shared<std::atomic<bool>>(false);
  Service<MediationSdk>().AddAdListener(SdkAdFormat::Rewarded, [raisedElsewhere](const SdkAdEvent&) {
    *raisedElsewhere = !Player::Current().OnMainThread();
  });
  ASSERT_TRUE(PlayUntil([&] { return !opened.empty(); }));

  AdsUtils::ShowBanner();
  std::optional<bool> granted;
  // An empty value means no answer yet. True needs both an earned reward and a call on the main
  // thread, so either failing shows as false.
  const auto onReward = [&granted](bool earned) { granted = earned && Player::Current().OnMainThread(); };
  AdsUtils::ShowReward(AdPlacement::Revive_Rewarded_202, {kNoOwner, onReward});
  WatchAndClose(3.5);
  ASSERT_TRUE(PlayUntil([&] { return granted.has_value(); }));
  EXPECT_TRUE(*granted);
  // Without this the check above could pass merely because the SDK had used the main thread as
  // well.
  EXPECT_TRUE(*raisedElsewhere);

  AdsUtils::LoadSceneWithInterAd("Home", {}, AdPlacement::Gameplay_Home_Interstitial_300);
  WatchAndClose(0);
  // The first entry was awaited after the launch, so the second shows that the game went on once
  // the interstitial was closed.
  ASSERT_TRUE(PlayUntil([&] { return opened.size() == 2; }));
  EXPECT_EQ(Events("paid_ad_interstitial").size(), 1U);
  EXPECT_FALSE(Events("paid_ad_banner").empty());

  AdsUtils::ShowReward(AdPlacement::Revive_Rewarded_202, {});
  Quit();  // With answers on their way.
}

TEST_F(ThreadedMediationTest, TheSecondManagerAndTheBoosterHearTheirNetworksOnTheMainThread) {
  options.game.live = true;
  remoteConfig["use_vorel_ads_manager"] = true;
  for (const char* name : {"analytics", "remoteConfig", "adInit", "adLoad", "adShow", "boosterLoad", "boosterShow"}) {
    services[name]["delay"] = 0;
  }
  Store("SESSION_COUNT", 1);
  HidePlacements({AdPlacement::Splash_Interstitial});
  LaunchToSplash();
  // The advertisement that comes up during the start-up must go before the rewarded ones are asked
  // for.
  WatchAndClose(0);
  // Once the booster has one loaded, it can serve the first request even though its next load is
  // silenced below.
  ASSERT_TRUE(PlayUntil([] { return AdsBoosterRevenue::Instance().CanShowAdBooster(AdType::Rewarded); }));
  AdsUtils::ShowBanner();

  driver->SetService("boosterLoad", "silent");  // So that the manager serves the second request.
  for (int request = 0; request < 2; ++request) {
    // Fresh for each request, so the second cannot pass on the answer to the first.
    std::optional<bool> granted;
    const auto onReward = [&granted](bool earned) { granted = earned && Player::Current().OnMainThread(); };
    AdsUtils::ShowReward(AdPlacement::Revive_Rewarded_202, {kNoOwner, onReward});
    WatchAndClose(3.5);
    ASSERT_TRUE(PlayUntil([&] { return granted.has_value(); }));
    EXPECT_TRUE(*granted);
  }
  // Both requests were paid and rewarded, but only the first went through the booster.
  EXPECT_EQ(Events("ad_booster_reward_success").size(), 1U);
  EXPECT_EQ(Events("paid_ad_rewarded").size(), 2U);
  EXPECT_EQ(Events("paid_ad_open_ads").size(), 1U);
  EXPECT_FALSE(Events("paid_ad_banner").empty());

  AdsUtils::LoadSceneWithInterAd("Home", {}, AdPlacement::Gameplay_Home_Interstitial_300);
  Quit();  // With answers on their way.
}

}  // namespace
}  // namespace shelfwise
