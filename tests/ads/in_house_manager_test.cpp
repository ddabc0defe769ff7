/*
 * Tests the in-house advertisement manager from the request down to the reported events, then the
 * break it feeds in the middle of a game. Remote settings and stored values are set before
 * `StartUp`; later the driver changes how the services answer. The helpers make a request, sit
 * through what appears and return the outcome. Some tests raise the events of the manager or its
 * wrapper directly, where only the reporting matters.
 */
#include "ads/facade/ads_utils.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/max_ad_id.h"
#include "ads/mediation/max_ads_wrapper.h"
#include "board/events/game_event.h"
#include "board/events/game_score_event.h"
#include "engine/scene.h"
#include "playerdata/inventory/user_inventory.h"
#include "screens/gameplay/ad_break_notice.h"
#include "tests/support/ads_test.h"
#include "widgets/ads/ad_buttons.h"

namespace shelfwise {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Result = RewardResult::Type;

// An `Owner` itself, so that the callbacks of its requests can be bound to the test.
class InHouseManagerTest : public AdsTest, public Owner {
 protected:
  void RequestReward(AdPlacement::Type placement = AdPlacement::UnlockSkin_Rewarded_205) {
    // Results are collected and not overwritten, so a second or late answer can be seen.
    AdsManager::Reward(placement, {this, [this](const RewardResult& result) { results.push_back(result); }});
  }

  RewardResult Reward(AdPlacement::Type placement = AdPlacement::UnlockSkin_Rewarded_205) {
    // Without this the wait below would end at once on an earlier result.
    results.clear();
    RequestReward(placement);
    SitThrough([this] { return !results.empty(); });
    return results.at(0);
  }

  /// Whether one showed before the action.
  bool ShowInterstitial(AdPlacement::Type placement = AdPlacement::Nextlevel_Interstitial_301) {
    bool done = false;
    AdsUtils::ShowInterstitial(placement, {this, [&done] { done = true; }});
    // The action runs with or without an advertisement, so only what was sat through tells the two
    // apart.
    return !SitThrough([&done] { return done; }, 0).empty();
  }

  static SceneObject& AddCoinButton() {
    return Scenes::Active().Root().BuildChild("Page",
                                              [](SceneObject& root) { AddRewardAdCoinButton(ui::ScreenCanvas(root)); });
  }

  std::vector<RewardResult> results;
};

// With a limit of 3 stages, a player who has 2 sees no interstitial, and after a relaunch with 3
// sees one. The spacing of 15 seconds is then tested on both sides of its end.
TEST_F(InHouseManagerTest, InterstitialsWaitForEnoughStagesAndAreSpacedInGameTime) {
  remoteConfig = {{"show_ad_stage_played", 3}, {"time_between_inter_sec", 15}};
  StoreStagesPlayed(2);
  StartUp();
  EXPECT_FALSE(ShowInterstitial());

  Quit();
  StoreStagesPlayed(3);
  Store("OPEN_COUNT", 0);
  StartUp();
  const double shownAt = Clock::GameTime();
  EXPECT_TRUE(ShowInterstitial());
  Clock::SetTimeScale(0);
  // Twenty seconds of real time that add nothing to game time. Were the spacing measured in real
  // time, it would be over already.
  Wait(20);
  Clock::SetTimeScale(1);
  // Up to 14.9 seconds after the first show; the short wait further down takes it past 15.
  Wait(shownAt + 14.9 - Clock::GameTime());
  EXPECT_FALSE(ShowInterstitial());
  Wait(0.2);
  EXPECT_TRUE(ShowInterstitial());
}

// The last member is the last as written: "a" follows "z" here although it sorts before it. An
// order by name would pick the wrong list.
TEST_F(InHouseManagerTest, OnlyTheLastMemberOfThePlacementSettingsCounts) {
  remoteConfig["time_between_inter_sec"] = 100;
  remoteConfig["ads_placement_config_2"] = Json::parse(R"({
    "z": [{"placementID": 300, "show": false, "priority": [5]}],
    "a": [{"placementID": 301, "show": true, "priority": [3, 5], "timeBetweenShow": 10},
          {"placementID": 302, "priority": [5], "timeBetweenShow": -1},
          {"placementID": 205, "show": true, "priority": []}]})");
  StartUp();
  const AdsManager& manager = AdsManager::Instance();
  // The entry that hides 300 stands in "z" and has no effect; the placement counts as not
  // configured, which is logged.
  EXPECT_FALSE(manager.DoNotShowAds(300));
  EXPECT_THAT(log.errors, Contains("Config for placement 300 not found"));
  // Its entry has no "show", which counts as hidden.
  EXPECT_TRUE(manager.DoNotShowAds(302));

  EXPECT_TRUE(ShowInterstitial(301));  // Past the network without an adapter.
  Wait(10);
  // Ten seconds satisfy the placement's own limit. The -1 of placement 302 falls back on the
  // general limit of 100.
  EXPECT_TRUE(manager.HasEnoughTimeBetweenInterstitial(301));
  EXPECT_FALSE(manager.HasEnoughTimeBetweenInterstitial(302));
  // With an empty list of priorities there is no network to ask.
  EXPECT_EQ(Reward(205).type, Result::LoadFailed);
}

// Each case breaks one thing, checks the reason in the result and in the popup, then repairs the
// service and asks again. That last request shows that a failure leaves nothing locked.
TEST_F(InHouseManagerTest, ARewardedFailureSaysWhyAndTheNextAttemptStillWorks) {
  HidePlacements({203});
  StartUp();
  const struct {
    const char* service;
    const char* outcome;
    int placement;
    const char* message;
  } cases[] = {
      {"adLoad", "ok", 203, "Disabled"},
      {"adLoad", "ok", 216, "MAX: Placement 216's ID is not provided."},
      {"adLoad", "fail", 205, "No advertisement is available"},
      {"adLoad", "silent", 205, "Self timeout"},
      {"adShow", "fail", 205, "The advertisement could not be shown"},
      {"adShow", "silent", 205, "Self timeout"},
  };
  for (const auto& [service, outcome, placement, message] : cases) {
    SCOPED_TRACE(message);
    driver->SetService(service, outcome);
    const RewardResult result = Reward(placement);
    EXPECT_EQ(result.type, Result::LoadFailed);
    EXPECT_EQ(result.message, message);
    AwaitScreen("Popup");
    EXPECT_TRUE(
        Ui().Shows(fmt::format("There was a problem displaying this ads. {}. Please try again later.", message)));
    // The popup has to go before the next request is made.
    Tap("OnOkButton");
    driver->SetService(service, "ok");
    EXPECT_TRUE(Reward().IsFinished());
  }
  driver->SetNetwork(false);
  EXPECT_EQ(Reward().message, "No Internet connection");
  // The name of the event carries the placement, here the hidden one.
  EXPECT_EQ(Events("AdsError_203").at(0).at("message"), "Disabled");
}

TEST_F(InHouseManagerTest, ARewardBeforeInitialisationFails) {
  LaunchBare();
  EXPECT_EQ(Reward().type, Result::LoadFailed);
  EXPECT_FALSE(OverlayIsUp());
}

// The second request is refused while the first is under way, so its answer comes first:
// `Loading`, then `Finished` for the first.
TEST_F(InHouseManagerTest, ASecondRequestLeavesTheFirstAlone) {
  StartUp();
  RequestReward();
  Wait(0.5);
  RequestReward();
  SitThrough([&] { return results.size() == 2; });
  EXPECT_EQ(results.at(0).type, Result::Loading);
  EXPECT_EQ(results.at(1).type, Result::Finished);

  int closed = 0;
  AdsUtils::ShowInterstitial(301, {this, [&closed] { ++closed; }});
  Wait(0.5);
  // Asks for a load only, while another interstitial is under way, and must not take over the
  // callback of that one.
  AdsManager::Instance().RequestInterstitialNoShow(307);
  SitThrough([&] { return closed > 0; });
  EXPECT_TRUE(ShowInterstitial());
  // Still 1 after another interstitial has closed, so the old callback was not kept.
  EXPECT_EQ(closed, 1);
}

// The load takes 8 seconds, longer than the request waits. The advertisement that arrives late is
// kept for the next request; it neither appears by itself nor brings a second answer.
TEST_F(InHouseManagerTest, ALoadThatOutlastsItsTimeoutServesTheNextRequest) {
  services = {{"adLoad", {{"delay", 8}}}};
  StartUp();
  EXPECT_EQ(Reward().message, "Self timeout");
  EXPECT_FALSE(ShowInterstitial(216));
  Wait(8);
  EXPECT_EQ(Ui().ad, "");
  EXPECT_EQ(results.size(), 1U);

  // New loads now get no answer, so whatever shows from here on was loaded earlier.
  driver->SetService("adLoad", "silent");
  EXPECT_TRUE(Reward().IsFinished());
  EXPECT_TRUE(ShowInterstitial());
}

TEST_F(InHouseManagerTest, ABannerHiddenAtAnyMomentStaysHiddenAndComesBack) {
  StartUp();
  // Hidden at once, shortly after the request, and after a full second.
  for (const double shownFor : {0.0, 0.15, 1.0}) {
    SCOPED_TRACE(shownFor);
    // Makes each pass start with a new banner instead of the one already loaded.
    MAXAdsWrapper::Instance()->DestroyBanner();
    AdsUtils::ShowBanner();
    Wait(shownFor);
    AdsUtils::HideBanner();
    // Gives a load that was still under way the time to arrive, which must not bring the banner
    // back.
    Wait(31);
    EXPECT_FALSE(Ui().banner);
    AdsUtils::ShowBanner();
    // Checked without a wait: the banner is ready and only has to be shown again.
    EXPECT_TRUE(Ui().banner);
    AdsUtils::HideBanner();
  }
}

TEST_F(InHouseManagerTest, TheCardKeepsTouchesAndTheBackKeyFromTheGame) {
  StartUp();
  AddCoinButton();
  AdsUtils::ShowInterstitial(301, {}, false);
  Wait(0.5);
  EXPECT_FALSE(Ui().FindButton("OnWatchRewardAd"));
  EXPECT_FALSE(Ui().FindButton("CloseAd"));
  driver->Press(Key::Escape);
  // The key went to the card; the game counts its first press only after the card has closed.
  EXPECT_EQ(backPresses, 0);
  Tap("CloseAd");
  driver->Press(Key::Escape);
  EXPECT_EQ(backPresses, 1);
  EXPECT_TRUE(Ui().FindButton("OnWatchRewardAd"));
}

// Two seconds of watching pay nothing and 3.5 pay 120. In the last call the page is destroyed
// during the advertisement, so the total stays at 120 although it was watched for long enough.
TEST_F(InHouseManagerTest, TheCoinButtonPaysOnlyForAWatchedAdvertisementAndOnlyWhileItExists) {
  StartUp();
  SceneObject& page = AddCoinButton();
  const auto coinsAfterWatching = [&](double seconds, bool leave) {
    Tap("OnWatchRewardAd");
    if (leave) page.Destroy();
    SitThrough([&] { return !OverlayIsUp(); }, seconds);
    return UserInventory::GetCurrencyOwned(CurrencyType::Money);
  };
  EXPECT_EQ(coinsAfterWatching(2, false), 0);
  EXPECT_EQ(coinsAfterWatching(3.5, false), 120);
  EXPECT_EQ(coinsAfterWatching(3.5, true), 120);
}

// Analytics.

TEST_F(InHouseManagerTest, APaidImpressionIsReportedToAnalyticsAndAttribution) {
  // One short of a milestone: the reward below is the fifth and sets off the event that ends in 5.
  Store("RewardAdClosedTotal", 4);
  StartUp();
  driver->SetService("adLoad", "ok", 1);
  ASSERT_TRUE(Reward(205).IsFinished());

  const std::string unit = MAXAdID::GetAdID(205);
  Json paid = Events("paid_ad_rewarded").at(0);
  // The load was delayed by one second, reported in milliseconds. The exact figure varies, so it
  // is set to zero before the text is compared.
  EXPECT_NEAR(paid.at("loading_time").get<double>(), 1000, 60);
  paid["loading_time"] = 0;
  // Compared as text, so the order of the members and the kind of each value count too. A revenue
  // of 0.025 is 25000 micros, once as a number and once as a string.
  EXPECT_EQ(paid.dump(), R"({"placement_id":"205","ad_unit_id":")" + unit +
                             R"(","precision_type":"exact","revenue_micro":25000,"ad_source_id":"",)"
                             R"("ad_source_name":"Local test network","loading_time":0,"revenue_init":"25000",)"
                             R"("revenue_booster_check":"false","revenue_source":"Max","sdk_type":"default"})");
  EXPECT_EQ(Events("ad_impression").at(0).dump(),
            R"({"ad_platform":"AppLovin","ad_source":"Local test network","ad_unit_name":")" + unit +
                R"(","ad_format":"REWARDED","value":0.025,"currency":"USD"})");
  EXPECT_EQ(Events("ad_revenue_sdk").at(0).dump(),
            R"({"value":0.025,"currency":"USD","ad_format":"rewarded","ab_test_name":"","ab_test_variant":""})");
  const Json attributed = Events("show_ad", "attribution.jsonl").at(0);
  EXPECT_EQ(attributed.at("ad_unit_id"), "205");
  EXPECT_EQ(attributed.at("precision_type"), "exact");
  EXPECT_EQ(Events("RewardedComplete").at(0).dump(), R"({"count":"5","placement_id":"205"})");
  EXPECT_EQ(Events("Camp_RewardedComplete_5").size(), 1U);
}

// Raises the wrapper's events directly, with values that the local network would not send.
TEST_F(InHouseManagerTest, OddRevenuesAndLongMessagesAreReportedWithinBounds) {
  StartUp();
  MAXAdEvents& events = MAXAdsWrapper::Events();
  std::vector<std::int64_t> micros;
  for (const double revenue : {0.00123, 5000.0, -1.0, -5000.0}) {
    events.onInterAdRevenuePaidEvent.Raise(301, SdkAdInfo{"unit", "network", "INTER", revenue, "exact"});
    micros.push_back(Events("paid_ad_interstitial").back().at("revenue_micro"));
  }
  // 0.00123 becomes 1230 micros. 5000 would be 5,000,000,000, beyond 32 bits, and is held at the
  // largest value, as -5000 is at the smallest.
  EXPECT_THAT(micros, ElementsAre(1230, INT32_MAX, -1'000'000, INT32_MIN));
  // Only the two positive revenues count as impressions.
  EXPECT_EQ(Events("ad_impression").size(), 2U);
  EXPECT_THAT(log.errors, Contains("MAX Ad revenue for placement 301 returned -1 due to an error."));

  const auto text = [](int length) {
    // Two bytes in UTF-8, so a limit that counted bytes would cut too early or split a letter.
    std::string letters;
    while (length-- > 0) letters += "é";
    return letters;
  };
  // Length sent, then the lengths expected in the two events. The first event keeps at most 39
  // letters. The second keeps 100 whole, but cuts 101 down to 99.
  for (const auto& [length, brief, full] : {std::tuple{39, 39, 39}, {40, 39, 40}, {100, 39, 100}, {101, 39, 99}}) {
    events.onRewardAdLoadFailedEvent.Raise(205, SdkError{"", text(length)});
    EXPECT_EQ(Events("AdsError_205").back().at("message"), text(brief));
    EXPECT_EQ(Events("ad_error_load").back().at("error_reason"), text(full));
  }
  EXPECT_EQ(Events("ad_error_load").back().at("placement_id"), "200");
}

// Half of the 50 closings carry true, and those 25 are counted. The twentieth still has its
// milestone event, the twenty-fifth has none.
TEST_F(InHouseManagerTest, InterstitialMilestonesEndAtTwenty) {
  StartUp();
  for (int i = 0; i < 50; ++i) AdsManager::Events().OnInterAdClosedEvent.Raise(301, i % 2 == 0);
  EXPECT_EQ(Events("InterClose").size(), 25U);
  EXPECT_EQ(Events("Camp_InterClose_20").size(), 1U);
  EXPECT_THAT(Events("Camp_InterClose_25"), IsEmpty());
}

// The mid-game break.

class AdBreakTest : public AdsTest, public Owner {
 protected:
  void Begin() {
    remoteConfig["time_between_midgame_ad"] = 4;
    StartUp();
    Scenes::Active().Root().BuildChild("Hud", [](SceneObject& root) { AddAdBreak(ui::ScreenCanvas(root)); });
    EventBus::AddListener<GameEvent>(this, [this](const GameEvent& event) { heard.push_back(event.EventType); });
  }

  bool BreaksWithin(double seconds) {
    // Returns as soon as the notice appears, so the next step starts from that moment and not from
    // the end of the limit.
    return RunUntil([this] { return Ui().Shows("Ad break in"); }, seconds);
  }

  std::vector<GameEvent::Type> heard;
};

// With 4 seconds between breaks, the notice is absent at 3.8 and there by 4.6. A tap takes it away
// and starts the wait again: nothing for 3.5 seconds, then a new notice, this time left to run
// out.
TEST_F(AdBreakTest, CountsDownForAnIdlePlayerAndPausesAroundTheAdvertisement) {
  Begin();
  EXPECT_FALSE(BreaksWithin(3.8));
  ASSERT_TRUE(BreaksWithin(0.8));
  EXPECT_TRUE(Ui().Shows("Ad break in 5"));
  driver->Tap(Vec2(270, 480));
  Wait(0.5);
  EXPECT_FALSE(BreaksWithin(3));

  ASSERT_TRUE(BreaksWithin(1.2));
  Wait(4.5);
  EXPECT_TRUE(Ui().Shows("Ad break in 1"));
  // The countdown itself does not pause the game; the pause comes with the advertisement.
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(SitThrough([&] { return heard.size() == 2; }, 0), "interstitial");
  EXPECT_THAT(heard, ElementsAre(GameEvent::Type::Pause, GameEvent::Type::UnPause));
  EXPECT_FALSE(BreaksWithin(3));
}

TEST_F(AdBreakTest, WaitsOutCombosAndPopupsAndEndsWithTheStage) {
  Begin();
  Wait(0.1);
  GameScoreEvent::Trigger(GameScoreEvent::EventType::SetMatched);
  // Longer than the 4 seconds between breaks, so it is the open combo that holds the notice back.
  EXPECT_FALSE(BreaksWithin(6));
  GameEvent::Trigger(GameEvent::Type::Pause);
  // The combo is over but the game is paused, and either one is enough to hold back the break.
  GameScoreEvent::Trigger(GameScoreEvent::EventType::ComboEnd);
  EXPECT_FALSE(BreaksWithin(2));
  GameEvent::Trigger(GameEvent::Type::UnPause);
  EXPECT_TRUE(BreaksWithin(1));

  GameEvent::Trigger(GameEvent::Type::Win);
  // Resuming after a win must not start the wait again.
  GameEvent::Trigger(GameEvent::Type::UnPause);
  Wait(0.5);
  EXPECT_FALSE(BreaksWithin(10));
}

// The 12 seconds would hold three intervals of 4, yet no break may start behind the rewarded
// advertisement.
TEST_F(AdBreakTest, AnAdvertisementThatThePlayerWatchesIsNotIdleTime) {
  Begin();
  Wait(1);
  AdsUtils::ShowReward(AdPlacement::Unlock_Shelf_Rewarded_208, {});
  ASSERT_TRUE(RunUntil([this] { return Ui().ad == "rewarded"; }));
  Wait(12);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(Ui().Shows("Ad break in"));
}

TEST_F(AdBreakTest, SparesAPlayerWithFewStagesPlayed) {
  // No stage is stored as played here, so a limit of 1 is enough to keep the break away.
  remoteConfig["show_ad_stage_played"] = 1;
  Begin();
  EXPECT_FALSE(BreaksWithin(6));
}

}  // namespace
}  // namespace shelfwise
