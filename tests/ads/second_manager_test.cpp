/*
 * Drives VorelAdsManager through its public calls on a scripted SDK, and checks what reaches the
 * SDK, the screen, the callbacks and the event log. A test calls Start, which writes the remote
 * configuration, launches, provides a new SDK and initializes the manager; it then requests an ad
 * and raises the SDK events that answer it. Callbacks collect in answers, with those of the
 * start-up set apart. Stored sessions and leftover answers carry over when one test calls Start
 * several times. A few tests leave the manager aside and check the banner layout and the
 * main-thread queue directly.
 */
#include <functional>
#include <map>

#include "ads/formats/config/ads_config_wraper.h"
#include "ads/formats/config/network_factory.h"
#include "ads/formats/core/thread_dispatcher.h"
#include "ads/formats/manager/banner_background.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "engine/interface/image.h"
#include "engine/screen.h"
#include "engine/service.h"
#include "tests/ads/scripted_mediation_sdk.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using enum SdkAdFormat;
using enum SdkAdEvent::Type;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kHour = 3600;

/// The manager alone, on an SDK whose every answer the test gives. Nothing is preloaded.
class SecondManagerTest : public GameTest {
 protected:
  static VorelAdsManager& Ads() { return VorelAdsManager::Instance(); }

  void Start(Json remote = Json::object()) {
    // emplace keeps a key that is already there, so what a test passes in wins over these
    // defaults.
    remote.emplace("time_between_inter_sec", 20);
    remote.emplace("ads_placement_config_2", "{}");
    data.Write("remote-config.json", remote.dump());
    LaunchBare();
    sdk = std::make_shared<ScriptedMediationSdk>();
    Provide<MediationSdk>(sdk);
    // Must come before Initialize: loads the manager began by itself would upset the exact load
    // counts in the tests.
    Ads().generalSetting.PreloadAds.clear();
    Ads().Initialize(Answer());
    Wait(0.6);
    // Takes whatever is in answers, so a test that starts twice clears it first, or the old
    // entries count as start-up answers. A reply that comes after the 0.6 s stays in answers, as
    // with a splash advertisement.
    startUpAnswers = std::exchange(answers, {});
  }

  void Raise(SdkAdFormat format, SdkAdEvent::Type type) {
    sdk->Raise(format, type);
    // Gives the manager a few frames to act on the event. A test that needs several events within
    // one frame calls sdk->Raise itself.
    Wait(0.05);
  }

  void RequestLoad(SdkAdFormat format) {
    if (format == Banner) Ads().ShowBanner("100", false, BannerSize::Adaptive, BannerPosition::Bottom);
    if (format == Interstitial) Ads().LoadInterstitial("301");
    if (format == Rewarded) Ads().LoadReward("201");
    if (format == AppOpen) Ads().LoadOpenAd("402");
  }

  void Load(SdkAdFormat format) {
    RequestLoad(format);
    Raise(format, Loaded);
    Wait(0.2);
  }

  void RequestShow(SdkAdFormat format) {
    // Carries no result, so interstitials and app open ads add 1 whether they were shown or
    // refused; a 0 can come from a rewarded request.
    const Callback<> done{kNoOwner, [this] { answers.push_back(true); }};
    if (format == Interstitial) Ads().ShowInterstitial("301", done, 0.5F);
    if (format == Rewarded) Ads().ShowReward("201", Answer(), 0.5F);
    if (format == AppOpen) Ads().ShowOpenAd("402", done);
  }

  void Display(SdkAdFormat format) {
    RequestShow(format);
    // Outlasts the 0.5 s delay passed to the show calls, so the SDK has been asked to show before
    // it reports Displayed.
    Wait(0.6);
    Raise(format, Displayed);
  }

  void ComeBackToTheApp() {
    driver->Pause();
    driver->Resume();
    Wait(0.05);
  }

  Callback<void(bool)> Answer() {
    return {kNoOwner, [this](bool flag) { answers.push_back(flag); }};
  }
  int Loads(SdkAdFormat format) { return static_cast<int>(sdk->loads[format].size()); }
  int Shows(SdkAdFormat format) { return static_cast<int>(sdk->shows[format].size()); }

  std::shared_ptr<ScriptedMediationSdk> sdk;
  std::vector<int> answers;
  std::vector<int> startUpAnswers;
};

TEST_F(SecondManagerTest, EveryFormatBacksOffUpTo64SecondsAndASuccessStartsOver) {
  Start();
  for (const SdkAdFormat format : {Banner, Interstitial, Rewarded, AppOpen}) {
    SCOPED_TRACE(static_cast<int>(format));
    const auto secondsToRetry = [&] {
      const int before = Loads(format);
      // Taken before Raise, whose own 0.05 s wait is part of the delay. Rounding absorbs the odd
      // frame.
      const double failedAt = Clock::RealTime();
      Raise(format, LoadFailed);
      EXPECT_TRUE(RunUntil([&] { return Loads(format) > before; }, 70));
      return std::lround(sdk->loads[format].back().realTime - failedAt);
    };
    RequestLoad(format);
    for (const int expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToRetry(), expected);

    Raise(format, Loaded);
    Wait(0.2);
    // Longer than the four hours an app open ad stays valid, so the full-screen formats have to
    // load again. The failure after that must wait 2 s, not 64.
    driver->Skip(5 * kHour);
    RequestLoad(format);
    EXPECT_EQ(secondsToRetry(), 2);
    Raise(format, Loaded);
  }
}

TEST_F(SecondManagerTest, ALoadThatIsNeverAnsweredFailsAfterHalfAMinuteAndIsRetried) {
  Start();
  const std::map<SdkAdFormat, std::function<bool()>> ready = {
      {Interstitial, [] { return Ads().CanShowInterstitialAd("301"); }},
      {Rewarded, [] { return Ads().CanShowRewardedAd("201"); }},
      {AppOpen, [] { return Ads().CanShowOpenAd("402"); }},
  };
  for (const auto& [format, isReady] : ready) {
    SCOPED_TRACE(static_cast<int>(format));
    const std::size_t failures = Events("ad_error_load").size();
    RequestLoad(format);
    // At 29.5 s the load is still pending: a second request neither reaches the SDK nor counts as
    // a failure. One more second passes the 30 s limit, and two more pass the 2 s back-off, 32.5 s
    // in all.
    Wait(29.5);
    RequestLoad(format);
    EXPECT_EQ(Loads(format), 1);
    EXPECT_EQ(Events("ad_error_load").size(), failures);

    Wait(1);
    ASSERT_EQ(Events("ad_error_load").size(), failures + 1);
    EXPECT_EQ(Events("ad_error_load").back()["error_reason"], "Self timeout");
    Wait(2);
    ASSERT_EQ(Loads(format), 2) << "after the first back-off";
    Raise(format, Loaded);
    EXPECT_TRUE(isReady());
  }
}

TEST_F(SecondManagerTest, AnExpiredAdvertisementIsNeverShownButReplaced) {
  Start();
  for (const auto& [format, validity] : {std::pair(Interstitial, kHour), {Rewarded, kHour}, {AppOpen, 4 * kHour}}) {
    SCOPED_TRACE(static_cast<int>(format));
    Load(format);
    // A minute short of the limit the ad still counts, so nothing loads. The next skip goes a
    // minute past it: for an interstitial 3540 s, then 3660 s.
    driver->Skip(validity - 60);
    RequestLoad(format);
    EXPECT_EQ(Loads(format), 1);

    driver->Skip(120);
    RequestShow(format);
    Wait(1);
    EXPECT_EQ(Shows(format), 0);
    ASSERT_EQ(Loads(format), 2);

    Raise(format, Loaded);
    if (format == AppOpen) RequestShow(format);  // The others have been waiting.
    Wait(0.2);
    EXPECT_EQ(Shows(format), 1);
    Raise(format, DisplayFailed);
  }
}

TEST_F(SecondManagerTest, AnInterstitialHandsBackASecondAfterItAppearsAndKeepsItsSpacing) {
  Start();
  Load(Banner);
  Load(Interstitial);
  // Two rather than 1, so that the check further down proves the earlier scale is restored, not
  // just reset to 1.
  Clock::SetTimeScale(2);
  RequestShow(Interstitial);
  RequestShow(Interstitial);
  Wait(0.4);
  EXPECT_EQ(answers.size(), 1U) << "the second request is refused at once";
  EXPECT_EQ(Shows(Interstitial), 0);
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_FALSE(sdk->bannerShown);
  EXPECT_TRUE(Ui().Shows("Loading"));

  // 0.4 s plus 0.2 s passes the 0.5 s delay. After Displayed, 0.05 s and 0.9 s fall short of the
  // one second, and another 0.1 s passes it, with the ad still open and the time scale at 0.
  Wait(0.2);
  Raise(Interstitial, Displayed);
  Wait(0.9);
  EXPECT_EQ(answers.size(), 1U);
  Wait(0.1);
  EXPECT_EQ(answers.size(), 2U);
  EXPECT_EQ(Clock::TimeScale(), 2);
  EXPECT_TRUE(sdk->bannerShown);

  Raise(Interstitial, Hidden);
  Raise(Interstitial, Loaded);
  // The next request comes about 19.2 s after the ad appeared, under the 20 s spacing, and is
  // answered without a show. A second later it passes, at 20.2 s, though the close was then just
  // 19.1 s ago: the spacing does not run from the close.
  Wait(18);
  RequestShow(Interstitial);
  Wait(1);
  EXPECT_EQ(answers.size(), 3U);
  EXPECT_EQ(Shows(Interstitial), 1);
  Display(Interstitial);
  EXPECT_EQ(Shows(Interstitial), 2);
}

TEST_F(SecondManagerTest, ARewardCountsOnlyForItsOwnShowAndAtMostHalfASecondLate) {
  Start();
  Clock::SetTimeScale(0);  // As under the popups that offer rewards.
  Load(Rewarded);
  // With the 0.05 s in Raise the rewards come 0.35 s and 0.75 s after the close, and -1 stands for
  // none. The second is too late for its own show, and must not be credited to the third either.
  for (const double lateBy : {0.3, 0.7, -1.0}) {
    Display(Rewarded);
    Raise(Rewarded, Hidden);
    if (lateBy > 0) {
      Wait(lateBy);
      Raise(Rewarded, ReceivedReward);
    }
    Wait(1);
    Raise(Rewarded, Loaded);
    Wait(0.2);
  }
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_EQ(Shows(Rewarded), 3);
  EXPECT_EQ(Events("ad_reward_completion").size(), 1U);
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_FALSE(Ads().IsLoadingOn());
}

TEST_F(SecondManagerTest, TheSlotsOfOneRewardedUnitLoadOneAfterAnother) {
  Start();
  Ads().rewardedSetting.rewardedCacheAds = 3;
  RequestLoad(Rewarded);
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(Loads(Rewarded), slot);
    Raise(Rewarded, Loaded);
    Wait(0.2);
  }
  Display(Rewarded);
  Raise(Rewarded, ReceivedReward);
  Raise(Rewarded, Hidden);
  // The reward came before the close, so the answer is there 0.05 s after it, without the half
  // second of grace.
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Loads(Rewarded), 4) << "the cycle has ended, so the used slot loads again";
}

TEST_F(SecondManagerTest, AReturnToTheAppShowsAnAdvertisementOnlyWhenEveryGateIsOpen) {
  Start();
  Load(Banner);
  Load(AppOpen);
  ComeBackToTheApp();  // Too soon after the start.
  Wait(5);
  // The two returns that follow use up this count, the third meets the switch and the fourth a
  // rewarded ad on screen. One check then covers them together with the early return above.
  Ads().BlockResumeAdForNextResumes(2);
  ComeBackToTheApp();
  ComeBackToTheApp();
  Ads().SetShowAdOnResume(false);
  ComeBackToTheApp();
  Ads().SetShowAdOnResume(true);
  Load(Rewarded);
  Display(Rewarded);
  ComeBackToTheApp();
  Raise(Rewarded, DisplayFailed);
  EXPECT_EQ(Shows(AppOpen), 0);

  answers.clear();
  ComeBackToTheApp();
  EXPECT_EQ(Shows(AppOpen), 1);
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_FALSE(sdk->bannerShown);
  RequestShow(AppOpen);
  EXPECT_TRUE(answers.empty()) << "it waits for the one on screen";

  Raise(AppOpen, Hidden);
  EXPECT_EQ(answers.size(), 1U);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_TRUE(sdk->bannerShown);
  EXPECT_EQ(Loads(AppOpen), 2);
}

TEST_F(SecondManagerTest, TheBannerIsMadeOnceForEachWayOfAskingAndItsBackgroundFollowsIt) {
  Start();
  const SceneObject& background = Ads().GetBannerBackGroundImage()->Object();
  RequestLoad(Banner);
  RequestLoad(Banner);
  EXPECT_FALSE(background.ActiveSelf());
  Raise(Banner, Loaded);
  EXPECT_TRUE(sdk->bannerShown && background.ActiveSelf());

  Ads().HideBanner();
  Raise(Banner, Loaded);  // The SDK's own refresh.
  EXPECT_FALSE(sdk->bannerShown || background.ActiveSelf());
  RequestLoad(Banner);
  EXPECT_TRUE(sdk->bannerShown);
  // Three identical requests, one of them after a hide, made one banner. Asking for another size
  // below makes a second.
  EXPECT_EQ(Loads(Banner), 1);

  Ads().ShowBanner("100", false, BannerSize::Banner, BannerPosition::Bottom);
  EXPECT_EQ(Loads(Banner), 2);
  Raise(Banner, Loaded);
  Ads().SetRemoveAd(true);
  RequestLoad(Banner);
  EXPECT_FALSE(sdk->bannerShown || background.ActiveSelf());
}

TEST_F(SecondManagerTest, TheBannerBackgroundReachesIntoTheUnsafeEdge) {
  LaunchBare();
  Screen::Resize(540, 960, Rect{{0, 40}, {540, 900}});
  BannerSettingData setting;
  const auto layOut = [&](BannerPosition position) { return LayOutBannerBackground(setting, {320, 50}, position); };
  // The background is 15 wider and higher than the banner, 335 by 65, before it reaches into the
  // edge. Horizontally the position is its middle: 540 / 2 = 270 when centred, 540 - 335 / 2 =
  // 372.5 at the right, 335 / 2 = 167.5 at the left. When covering, it is placed on the screen's
  // own edge, y 0 or 960; otherwise at half its height, 32.5.
  EXPECT_EQ(layOut(BannerPosition::Bottom)->size, Vec2(335, 97.5F));
  EXPECT_EQ(layOut(BannerPosition::Bottom)->position, Vec2(270, 0));
  EXPECT_EQ(layOut(BannerPosition::TopRight)->size, Vec2(335, 132.5F));
  EXPECT_EQ(layOut(BannerPosition::TopRight)->position, Vec2(372.5F, 960));
  EXPECT_FALSE(layOut(BannerPosition::Center));
  setting.IsBackGroundCoverSafeArea = false;
  EXPECT_EQ(layOut(BannerPosition::BottomLeft)->size, Vec2(335, 65));
  EXPECT_EQ(layOut(BannerPosition::BottomLeft)->position, Vec2(167.5F, 32.5F));
}

TEST_F(SecondManagerTest, AValidCustomIdGoesBeforeTheShippedOne) {
  // Three characters are refused and four accepted, so the interstitial falls back to the shipped
  // id.
  Json ids = {{"Is_Using_Custom_ID", true}, {"Rewarded", "abcd"}, {"Interstitial", "abc"}};
  Start({{"ads_id_config", ids}});
  EXPECT_THAT(NetworkFactory::GetRewardedAdIDs(), ElementsAre("abcd"));
  EXPECT_EQ(NetworkFactory::GetNetWorkAdID("201"), "abcd");
  EXPECT_EQ(NetworkFactory::GetNetWorkAdID("301"), "shelfwise-formats-interstitial");
  EXPECT_EQ(NetworkFactory::GetNetWorkAdID("999"), "");

  ids["Is_Using_Custom_ID"] = false;
  Start({{"ads_id_config", ids}});
  EXPECT_EQ(NetworkFactory::GetNetWorkAdID("201"), "shelfwise-formats-rewarded");
}

TEST_F(SecondManagerTest, EachFailedLoadMovesDownTheWaterfall) {
  const Json ids = {"high", "middle", "floor"};
  Start({{"ads_waterfall_config", {{"Is_Using_Waterfall", true}, {"RewardIds", ids}}}});
  RequestLoad(Rewarded);
  for (const int delay : {2, 4, 8}) {
    // Raise answers the newest id, so each failure hits the step just asked; the waits follow the
    // back-off. Below the floor there is no further step, and it is asked again.
    Raise(Rewarded, LoadFailed);
    Wait(delay);
  }
  std::vector<std::string> asked;
  for (const auto& request : sdk->loads[Rewarded]) asked.push_back(request.adUnitId);
  EXPECT_THAT(asked, ElementsAre("high", "middle", "floor", "floor"));
  Raise(Rewarded, Loaded);
  EXPECT_TRUE(Ads().CanShowRewardedAd("201"));

  RequestLoad(Interstitial);
  EXPECT_EQ(sdk->loads[Interstitial].back().adUnitId, "shelfwise-formats-interstitial") << "its list is empty";
}

TEST_F(SecondManagerTest, MalformedRemoteValuesCountAsAbsent) {
  const std::vector<std::string> keys = {"ads_id_config", "ads_waterfall_config", "ads_placement_config_2"};
  for (const char* text : {"{\"Is_Using", "[1]", R"({"Is_Using_Custom_ID": 1, "Is_Using_Waterfall": "yes"})"}) {
    log.Clear();
    // The loop starts three sessions; the 9 keeps a splash ad from holding up the later ones.
    Start({{keys[0], text}, {keys[1], text}, {keys[2], text}, {"session_before_first_openAd", 9}});
    EXPECT_THAT(startUpAnswers, ElementsAre(true));
    for (const std::string& key : keys) EXPECT_THAT(log.errors, Contains(HasSubstr(key))) << text;
    Load(Interstitial);
    EXPECT_TRUE(Ads().CanShowInterstitialAd("301"));
  }
}

TEST_F(SecondManagerTest, OnlyTheLastListOfPlacementsCountsAndOnlyUpToARepeat) {
  // Last means last in the text: a parser that sorts its keys would take "old" and hide 301
  // instead of 402. In "new", 402 has no show and is hidden, 201 keeps its first entry, and the
  // repeat ends the list before 302.
  Start({{"ads_placement_config_2", R"({"old": [{"placementID": 301}], "new": [{"placementID": 402},
      {"placementID": 201, "show": true}, {"placementID": 201}, {"placementID": 302}]})"}});
  EXPECT_FALSE(Ads().CanShowAdWithPlacementID("402"));
  for (const char* placement : {"301", "201", "302"}) EXPECT_TRUE(Ads().CanShowAdWithPlacementID(placement));
}

TEST_F(SecondManagerTest, TheSplashAdvertisementComesFromTheSecondSessionOnAndHoldsTheStartUp) {
  Start();
  EXPECT_THAT(startUpAnswers, ElementsAre(true));
  EXPECT_EQ(Loads(AppOpen) + Loads(Interstitial), 0);

  Start();
  Raise(AppOpen, Loaded);
  Wait(3);
  EXPECT_TRUE(startUpAnswers.empty() && answers.empty());
  Raise(AppOpen, Hidden);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Loads(AppOpen), 1) << "the preload, not the splash, loads the next";

  answers.clear();
  Start({{"ads_placement_config_2", R"({"all": [{"placementID": 308, "show": true}]})"}});
  // The failed splash load is not retried, though the 2 s back-off fits in the wait. The start-up
  // still holds at about 6.7 s and is released before 7.7 s.
  Raise(Interstitial, LoadFailed);
  Wait(6);
  EXPECT_TRUE(answers.empty());
  Wait(1);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Loads(Interstitial), 1);
  EXPECT_EQ(Loads(AppOpen), 0);
  EXPECT_TRUE(Ads().interstitialSetting.ReloadIfLoadedFail);
}

TEST_F(SecondManagerTest, WithoutANetworkTheStartUpAnswersFalseAndSoDoesEveryRequest) {
  for (const char* asset : {"not json", R"({"SelectedNework": 3})"}) {
    assets.Write("NetworkConfig.json", asset);
    answers.clear();
    log.Clear();
    Start();
    EXPECT_THAT(startUpAnswers, ElementsAre(false));
    EXPECT_THAT(log.errors, Contains(HasSubstr("CANT ")));
    RequestShow(Rewarded);
    EXPECT_THAT(answers, ElementsAre(false));
  }
}

TEST_F(SecondManagerTest, APaidImpressionIsReportedToAnalyticsAndAttribution) {
  Store("InterAdClosedTotal", 4);
  Start();
  Load(Interstitial);
  Display(Interstitial);
  // Changed after the load, so the two figures differ: revenue_init keeps the loaded 0.012 as
  // 12000 micros, while revenue_micros has 500000.
  sdk->revenue = 0.5;
  Raise(Interstitial, RevenuePaid);

  Json paid = Events("paid_ad_interstitial").at(0);
  EXPECT_NEAR(paid["loading_time"].get<double>(), 17, 1);
  paid.erase("loading_time");
  EXPECT_EQ(paid, Json::parse(R"({"placement_id": "301", "ad_unit_id": "shelfwise-formats-interstitial",
      "precision_type": "exact", "revenue_micros": 500000, "ad_source_id": "shelfwise-formats-interstitial",
      "ad_source_name": "Net", "revenue_init": 12000, "revenue_source": "Max", "sdk_type": "default",
      "revenue_booster_check": "false"})"));
  EXPECT_EQ(Events("ad_impression").at(0), Json::parse(R"({"ad_platform": "AppLovin", "ad_source": "Net",
      "ad_unit_name": "shelfwise-formats-interstitial", "ad_format": "Interstitial", "value": 0.5,
      "currency": "USD"})"));
  EXPECT_EQ(Events("Camp_InterClose_5").size(), 1U);
  EXPECT_EQ(Events("InterClose").at(0)["count"], "5");
  EXPECT_EQ(Events("show_ad", "attribution.jsonl").at(0)["ad_unit_id"], "301");

  sdk->revenue = -1;
  // A negative revenue still gives a paid event but goes neither to ad_impression nor to
  // attribution.
  Raise(Interstitial, RevenuePaid);
  EXPECT_EQ(Events("paid_ad_interstitial").size(), 2U);
  EXPECT_EQ(Events("ad_impression").size(), 1U);
  EXPECT_EQ(Events("show_ad", "attribution.jsonl").size(), 1U);
}

TEST_F(SecondManagerTest, ALoadErrorIsFiledUnderItsFormatAndCutBetweenCharacters) {
  Start();
  const auto accents = [](int count) {
    std::string text;
    while (count-- > 0) text += "é";
    return text;
  };
  RequestLoad(Rewarded);
  // Each é takes two bytes in UTF-8: 100 of them pass whole, 101 are cut to 99, and half a
  // character must not be left at the end.
  for (const auto& [length, kept] : {std::pair(100, 100), {101, 99}}) {
    sdk->errorMessage = accents(length);
    Raise(Rewarded, LoadFailed);
    EXPECT_EQ(Events("ad_error_load").back()["error_reason"], accents(kept));
    EXPECT_EQ(Events("ad_error_load").back()["placement_id"], "200");
    Wait(2);
  }
}

TEST_F(SecondManagerTest, EveryFormatReportsItsClicksAndItsRevenueUnderItsOwnName) {
  struct Case {
    SdkAdFormat format;
    const char* placement;
    const char* name;
    const char* paidEvent;
  };
  Start();
  for (const Case& each :
       {Case{Banner, "100", "banner", "paid_ad_banner"}, Case{AppOpen, "402", "open_ad", "paid_ad_open_ads"},
        Case{Interstitial, "301", "interstitial", "paid_ad_interstitial"},
        Case{Rewarded, "201", "rewarded", "paid_ad_rewarded"}}) {
    SCOPED_TRACE(each.name);
    Load(each.format);
    Display(each.format);
    // All in one frame: the close must not renew the record under the events that came before it.
    for (const auto type : {Clicked, RevenuePaid, Hidden}) sdk->Raise(each.format, type);
    Wait(1);
    const Json click = Events("ad_click_custom").back();
    EXPECT_EQ(click["ad_format"], each.name);
    EXPECT_EQ(click["placement_id"], each.placement);
    ASSERT_EQ(Events(each.paidEvent).size(), 1U);
    EXPECT_EQ(Events(each.paidEvent)[0]["placement_id"], each.placement);
    EXPECT_EQ(Events(each.paidEvent)[0]["revenue_init"], 12000);
  }
}

TEST_F(SecondManagerTest, AFailingActionEndsTheFramesDrainAndANestedOneJoinsIt) {
  LaunchBare();
  // The first frame runs this action, which queues 3 at the back, and stops at the throw. The
  // second frame runs 2, then 3, then the 4 that was queued during that same frame.
  ThreadDispatcher::ExecuteOnMainThread([this] {
    ThreadDispatcher::ExecuteOnMainThread([this] { answers.push_back(3); });
    answers.push_back(1);
  });
  ThreadDispatcher::ExecuteOnMainThread([] { throw std::runtime_error("failed"); });
  ThreadDispatcher::ExecuteOnMainThread([this] {
    answers.push_back(2);
    ThreadDispatcher::ExecuteOnMainThread([this] { answers.push_back(4); });
  });
  driver->Frame();
  EXPECT_THAT(answers, ElementsAre(1));
  driver->Frame();
  EXPECT_THAT(answers, ElementsAre(1, 2, 3, 4));
  EXPECT_THROW(ThreadDispatcher::ExecuteOnMainThread(nullptr), std::invalid_argument);
  log.Clear();
}

}  // namespace
}  // namespace shelfwise
