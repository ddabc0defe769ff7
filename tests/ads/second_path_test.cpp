// The second ad manager and the booster as the game reaches them: through the start-up and the facade.

#include <algorithm>
#include <fstream>

#include "ads/booster/ads_booster_revenue.h"
#include "ads/facade/ads_utils.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "host/storage/shipped_assets.h"
#include "tests/support/ads_test.h"
#include "widgets/ads/ad_buttons.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;

class SecondPathTest : public AdsTest {
 protected:
  // Set in the constructor, before any launch, so the start-up already finds the switch; a test
  // can still add its own keys to remoteConfig.
  SecondPathTest() { remoteConfig["use_vorel_ads_manager"] = true; }

  void RequestReward() {
    AdsUtils::ShowReward(AdPlacement::Revive_Rewarded_202, {kNoOwner, [this](bool ok) { answers.push_back(ok); }});
  }

  std::vector<int> answers;
};

TEST_F(SecondPathTest, TheShippedBoosterGoesFirstAndTheManagerStandsInForIt) {
  StartUp();
  Wait(1);
  EXPECT_EQ(Events("init_revenue_booster").size(), 2U);
  EXPECT_EQ(Events("max_eCPM_loaded").at(0), Json::parse(R"({"ad_format": "inter", "ecpm": 12.5})"));

  // The booster's ad from the first second is still in hand and serves the first request. With its
  // later loads failing, the second request falls to the manager, whose payment is filed as
  // default_reward.
  driver->SetService("boosterLoad", "fail");
  RequestReward();
  Wait(6);
  driver->Pause();
  driver->Resume();
  SitThrough([this] { return answers.size() == 1; });
  RequestReward();
  SitThrough([this] { return answers.size() == 2; });
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_THAT(Events("ad_error_show"), testing::IsEmpty()) << "no resume advertisement is tried over the booster's";

  const std::vector<Json> paid = Events("ad_booster_paid");
  ASSERT_EQ(paid.size(), 2U);
  EXPECT_EQ(paid[0]["ad_network"], "admob_booster");
  EXPECT_EQ(paid[0]["init_ecpm"], 25);
  EXPECT_EQ(paid[1]["ad_name"], "default_reward");
  EXPECT_EQ(Events("paid_ad_rewarded").size(), 2U) << "the in-house tracking keeps out of it";

  // The same trip as the one made during the booster's ad; now nothing is on screen and the app
  // open ad appears.
  driver->Pause();
  driver->Resume();
  Wait(0.5);
  EXPECT_EQ(Ui().ad, "appOpen");
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(SecondPathTest, OnlyAnEarnedRewardRestartsTheInterstitialSpacing) {
  remoteConfig["time_between_inter_sec"] = 30;
  remoteConfig["ads_booster_config"] = {{"active", false}};
  StartUp();
  // Both rounds wait 31 s, past the 30 s spacing. Watching for 3.5 s earns the reward and restarts
  // the spacing, so the interstitial is refused; closing at once earns nothing and lets it
  // through.
  for (const auto& [watched, interstitial] : {std::pair(3.5, ""), {0.0, "interstitial"}}) {
    Wait(31);
    answers.clear();
    RequestReward();
    SitThrough([this] { return !answers.empty(); }, watched);
    AdsUtils::LoadSceneWithInterAd("Home", {}, AdPlacement::Nextlevel_Interstitial_301);
    opened.clear();
    EXPECT_EQ(SitThrough([this] { return !opened.empty(); }, 0), interstitial);
  }
}

TEST_F(SecondPathTest, TheBackKeyDoesNotReachTheScreenUnderTheOverlay) {
  // A load without an answer keeps the overlay up long enough for the key press.
  services["adLoad"]["outcome"] = "silent";
  StartUp();
  RequestReward();
  Wait(1);
  ASSERT_TRUE(OverlayIsUp());
  driver->Press(Key::Escape);
  EXPECT_TRUE(RunUntil([this] { return !answers.empty(); }));
  EXPECT_EQ(backPresses, 0);

  // The same key once the request has been answered: it gets through, so it was the overlay that
  // held the first press back.
  driver->Press(Key::Escape);
  Wait(0.1);
  EXPECT_EQ(backPresses, 1);
}

TEST_F(SecondPathTest, ABoosterWithNoPauseBetweenCyclesTriesAgainAtMostOnceAFrame) {
  for (const double pause : {0.0, -1.0}) {
    SCOPED_TRACE(pause);
    // The shipped settings with one value replaced, so the rest of the booster runs as usual.
    Json config = Json::parse(std::ifstream(ShippedAssets() / "RemoteConfig.json")).at("ads_booster_config");
    config["timeBetweenLoadAd"] = pause;
    remoteConfig["ads_booster_config"] = config;
    log.Clear();
    LaunchToSplash();
    const auto booster = [] { return AdsBoosterRevenue::TryGetInstance(); };
    ASSERT_TRUE(RunUntil([&] { return booster() && booster()->Initalize(); }, 1));
    ASSERT_THAT(log.all, testing::Not(testing::Contains("Admob Is Initialized")))
        << "the booster's network must not be ready yet, so that every unit fails at once";

    log.Clear();
    Input::Type("R");
    constexpr int kFrames = 20;
    // A retry that called itself with no pause would begin again and again within one frame; the
    // log may hold at most one beginning per frame, 20 here.
    for (int frame = 0; frame < kFrames; ++frame) driver->Frame();
    EXPECT_LE(std::ranges::count(log.all, "BEGIN LOAD REWARD AD BOOSTER"), kFrames);
    EXPECT_TRUE(RunUntil([&] { return booster()->CanShowAdBooster(AdType::Rewarded); }, 5))
        << "it goes on trying, and loads once its network is ready";
  }
}

TEST_F(SecondPathTest, ASwitchThatArrivesAfterTheStartUpAnswersEveryRequestAtOnce) {
  // The switch arrives 20 s late, after the start-up has gone ahead without it.
  services["remoteConfig"]["delay"] = 20;
  StartUp();
  Wait(20);
  ASSERT_EQ(Events("booster_init_result").size(), 1U);

  RequestReward();
  AdsUtils::ShowInterstitial(AdPlacement::Gameplay_Home_Interstitial_300, {kNoOwner, [this] { answers.push_back(2); }});
  // No frame runs between the requests and this check, so both callbacks must fire inside the
  // calls. The 2 tells the interstitial's callback apart from the reward's false.
  EXPECT_THAT(answers, ElementsAre(false, 2));
  AdsUtils::ShowBanner();
  Wait(1);
  EXPECT_FALSE(Ui().banner || OverlayIsUp());
  EXPECT_EQ(Ui().ad, "");
}

TEST_F(SecondPathTest, TheConsentButtonShowsOnlyWhereItMustAndItsOverlayAlwaysLifts) {
  const auto addButton = [this] {
    Scenes::Active().Root().BuildChild("Page",
                                       [](SceneObject& page) { AddPrivacyOptionsButton(ui::ScreenCanvas(page)); });
    Wait(0.1);
  };
  StartUp();
  addButton();
  EXPECT_FALSE(Ui().Shows("Privacy options"));

  services["gdpr"] = true;
  services["consent"]["outcome"] = "fail";
  StartUp();
  addButton();
  // With "silent" no answer comes, so the overlay has to lift by itself and give back the time
  // scale.
  for (const char* outcome : {"fail", "silent"}) {
    driver->SetService("consent", outcome, 1);
    Tap("ShowConsentForm");
    EXPECT_TRUE(OverlayIsUp());
    EXPECT_TRUE(RunUntil([] { return Clock::TimeScale() == 1; }));
    EXPECT_FALSE(OverlayIsUp());
  }
}

}  // namespace
}  // namespace shelfwise
