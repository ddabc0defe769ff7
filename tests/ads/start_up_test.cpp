/*
 * Runs the game from the splash on, with services set to succeed, fail, stay silent or come late,
 * and checks which ad and which screen the player gets. Tests fill services, remoteConfig and
 * stored values before the launch that is to use them, then call StartUp, which returns the name
 * of the ad it met, or go step by step through LaunchToSplash and SitThrough. The groups cover the
 * start-up, returns to the game after a pause, and consent. Stored values and events outlast a
 * launch, so a second StartUp acts as a later session.
 */
#include "ads/consent/ump_manager.h"
#include "ads/facade/ads_utils.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/max_ads_wrapper.h"
#include "ads/mediation/remote_config_ads_placement.h"
#include "engine/scene.h"
#include "engine/service.h"
#include "platform/consent_plugin.h"
#include "screens/home/home_controller.h"
#include "tests/support/ads_test.h"
#include "widgets/ads/ad_buttons.h"

namespace shelfwise {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using StartUpTest = AdsTest;

TEST_F(StartUpTest, TheFirstLaunchGoesStraightToTheStageAndALaterOneHomeAfterAnInterstitial) {
  LaunchToSplash();
  Wait(0.05);
  EXPECT_TRUE(Ui().Shows("Shelfwise"));
  EXPECT_EQ(SitThrough([&] { return !opened.empty(); }), "");
  EXPECT_LT(Clock::RealTime(), 1);
  EXPECT_EQ(opened.at(0).screen, "GameSort");
  EXPECT_FALSE(opened.at(0).data.has_value());
  EXPECT_EQ(Events("Main_Show").size(), 1U);

  Quit();
  // Makes the next launch a later one, which goes to Home by way of the interstitial.
  StoreStagesPlayed(1);
  EXPECT_EQ(StartUp(), "interstitial");
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0].screen, "Home");
  EXPECT_EQ(std::any_cast<HomeController::Context>(opened[0].data).PreviousSceneName, "Main");
  EXPECT_EQ(Events("paid_ad_interstitial").at(0).at("placement_id"), "308");
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StartUpTest, OnlyTheFirstFiveSessionsAreReported) {
  // With 4 stored, the two launches are sessions 5 and 6: the sixth is still counted but leaves no
  // event.
  Store("OPEN_COUNT", 4);
  StartUp();
  StartUp();
  EXPECT_EQ(Events("Camp_session_5").size(), 1U);
  EXPECT_THAT(Events("Camp_session_6"), IsEmpty());
  EXPECT_EQ(Preferences::GetInt("OPEN_COUNT"), 6);
}

TEST_F(StartUpTest, ALaterLaunchChoosesItsAdvertisementAndAlwaysOpensTheFirstScreen) {
  // Hiding 308 takes away the launch interstitial and leaves the app open ad; hiding 401 too
  // leaves none. A service that stays silent must not keep the first screen from opening, whatever
  // it does to the ad.
  const struct {
    const char* services;
    std::vector<int> hidden;
    const char* launchAd;
  } cases[] = {
      {R"({"remoteConfig": {"outcome": "fail"}})", {}, "appOpen"},
      {"{}", {308}, "appOpen"},
      {"{}", {308, 401}, ""},
      {R"({"remoteConfig": {"outcome": "silent"}})", {}, "interstitial"},
      {R"({"analytics": {"outcome": "silent"}, "cloudSignIn": {"outcome": "silent"}})", {}, "interstitial"},
      {R"({"adLoad": {"outcome": "silent"}})", {}, ""},
      {R"({"adLoad": {"outcome": "silent"}})", {308}, ""},
      {R"({"adShow": {"outcome": "fail"}})", {308}, ""},
      {R"({"adShow": {"outcome": "silent"}})", {308}, ""},
      {R"({"consent": {"outcome": "silent"}, "gdpr": true})", {}, ""},
  };
  Store("OPEN_COUNT", 1);
  for (const auto& [behaviour, hidden, launchAd] : cases) {
    SCOPED_TRACE(behaviour);
    services = Json::parse(behaviour);
    HidePlacements(hidden);
    EXPECT_EQ(StartUp(), launchAd);
    EXPECT_EQ(opened.size(), 1U);
  }
}

TEST_F(StartUpTest, AConfigurationThatArrivesAfterTheSplashIsStillApplied) {
  services = {{"remoteConfig", {{"delay", 20}}}, {"adLoad", {{"outcome", "fail"}}}};
  remoteConfig = {{"time_between_inter_sec", 77}, {"timeout_load_reward", 9}};
  HidePlacements({100});
  StartUp();
  // Still the built-in 18, as the answer is 20 s away; the 77 must replace it while the game runs.
  EXPECT_EQ(AdsManager::TIME_BETWEEN_ADS(), 18);
  Wait(20);
  EXPECT_EQ(AdsManager::TIME_BETWEEN_ADS(), 77);
  EXPECT_EQ(MAXAdsWrapper::TIMEOUT_LOADREWARDAD(), 9);
  EXPECT_TRUE(AdsManager::Instance().DoNotShowAds(100));
}

TEST_F(StartUpTest, MalformedPlacementSettingsCountAsAbsent) {
  // Complete as an entry, so the last value below is malformed just because it lists 301 twice,
  // while the one before it lacks a priority. Doubled braces in the format string come out as
  // single ones.
  const char* const hides301 = R"({"placementID": 301, "priority": [5]})";
  for (const std::string& value :
       {std::string("{"), std::string("[]"), std::string("{}"), std::string(R"({"a": 3})"),
        std::string(R"({"a": [{"placementID": 301}]})"), fmt::format(R"({{"a": [{0}, {0}]}})", hides301)}) {
    SCOPED_TRACE(value);
    log.Clear();
    remoteConfig["ads_placement_config_2"] = value;
    StartUp();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("malformed")));
    EXPECT_TRUE(RemoteConfigAdsPlacement::HasInitialized());
    EXPECT_FALSE(AdsManager::Instance().DoNotShowAds(301));
  }
}

// Coming back to the game.

class ResumeAdTest : public AdsTest {
 protected:
  // Returns what is on screen 0.3 s after the return, an empty string when there is no ad.
  std::string LeaveAndComeBack() {
    driver->Pause();
    driver->Resume();
    Wait(0.3);
    return Ui().ad;
  }

  void StayAwayForAMinute() {
    driver->Pause();
    Wait(60);
    driver->Resume();
  }
};

TEST_F(ResumeAdTest, TakesTheBannersPlaceAndThenCoolsDown) {
  Store("OPEN_COUNT", 1);
  StartUp();
  AdsUtils::ShowBanner();
  Wait(1);
  ASSERT_EQ(LeaveAndComeBack(), "appOpen");
  EXPECT_FALSE(Ui().banner);
  Tap("CloseAd");
  Wait(0.5);
  EXPECT_TRUE(Ui().banner);

  // Half a second after the close is too soon for another; five seconds more are enough.
  EXPECT_EQ(LeaveAndComeBack(), "");
  EXPECT_TRUE(Ui().banner);
  Wait(5);
  EXPECT_EQ(LeaveAndComeBack(), "appOpen");
}

TEST_F(ResumeAdTest, StaysOutOfTheWayOfARewardedAdvertisement) {
  StartUp();
  AdsUtils::ShowReward(AdPlacement::Revive_Rewarded_202, {});
  Wait(0.5);
  EXPECT_EQ(LeaveAndComeBack(), "rewarded");
  EXPECT_THAT(Events("in_background"), IsEmpty());
  Tap("CloseAd");
  Wait(1);
  EXPECT_EQ(LeaveAndComeBack(), "appOpen");
}

TEST_F(ResumeAdTest, DoesNotBringTheBannerToAScreenThatOpenedBehindIt) {
  StartUp();
  AdsUtils::ShowBanner();
  Wait(1);
  ASSERT_EQ(LeaveAndComeBack(), "appOpen");
  // Hidden while the app open ad covers the screen: the close must go by this later wish, not by
  // what was shown before the ad.
  AdsUtils::HideBanner();
  Tap("CloseAd");
  Wait(0.5);
  EXPECT_FALSE(Ui().banner);
}

TEST_F(ResumeAdTest, LeavingDuringTheSplashLogsNoError) {
  constexpr int kFramesOfTheSplash = 40;
  for (const int earlierSessions : {0, 1}) {
    // Steps through the splash two frames at a time, 20 launches per session and 40 in all, to
    // leave at a different moment in each.
    for (int frames = 0; frames < kFramesOfTheSplash; frames += 2) {
      SCOPED_TRACE(fmt::format("session {}, frame {}", earlierSessions + 1, frames));
      Quit();
      Store("OPEN_COUNT", earlierSessions);
      LaunchToSplash();
      Wait(frames / 60.0);
      StayAwayForAMinute();
      // Goes on until a screen has opened and no ad is left on it; the 6 s after that outlast the
      // cool-down between app open ads.
      SitThrough([&] { return !opened.empty() && Ui().ad.empty(); }, 0);
      Wait(6);
      EXPECT_EQ(LeaveAndComeBack(), "appOpen");
      ASSERT_THAT(log.errors, IsEmpty());
    }
  }
}

TEST_F(ResumeAdTest, TimeAwayDoesNotTimeOutAnAdvertisementThatWasAboutToAppear) {
  StartUp();
  driver->SetService("adShow", "ok", 1);
  // Empty until the callback runs, which tells a missing answer from a refusal.
  std::optional<bool> granted;
  AdsUtils::ShowReward(AdPlacement::Revive_Rewarded_202, {kNoOwner, [&granted](bool earned) { granted = earned; }});
  Wait(0.5);
  // The minute falls between the request and the ad's appearance; a time limit that counted it
  // would give the reward up.
  StayAwayForAMinute();
  SitThrough([&] { return granted.has_value(); });
  EXPECT_EQ(granted, true);
}

TEST_F(ResumeAdTest, AFirstLaunchOfflineLogsNoErrorAndHasSettingsForEveryPlacement) {
  LaunchToSplash();
  driver->SetNetwork(false);
  SitThrough([&] { return !opened.empty(); });
  EXPECT_EQ(LeaveAndComeBack(), "");

  driver->SetNetwork(true);
  for (int placement = 0; placement <= AdPlacement::App_Open_Ad; ++placement) {
    using namespace CustomMediation;
    // Numbers that belong to no format are passed over, as no settings are expected for them.
    if (IsBannerPlacement(placement) || IsRewardedPlacement(placement) || IsInterstitialPlacement(placement) ||
        IsAppOpenPlacement(placement)) {
      EXPECT_TRUE(RemoteConfigAdsPlacement::Instance()->GetPlacementConfigData(placement)) << placement;
    }
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

// Consent.

class ConsentTest : public AdsTest {
 protected:
  void AddPrivacyButton() {
    Scenes::Active().Root().BuildChild("Settings",
                                       [](SceneObject& root) { AddPrivacyOptionsButton(ui::ScreenCanvas(root)); });
    Wait(0.1);
  }

  void StartUpAndConsent() {
    services["gdpr"] = true;
    LaunchToSplash();
    Tap("AcceptConsent");
    SitThrough([&] { return !opened.empty(); });
    AddPrivacyButton();
  }

  std::vector<std::string> Choices() const {
    std::vector<std::string> choices;
    for (const Json& event : Events("GDPR_consent")) choices.push_back(event.at("consent_status"));
    return choices;
  }
};

TEST_F(ConsentTest, ANewPlayerIsAskedOnceAndMayChooseAgain) {
  StartUpAndConsent();
  EXPECT_THAT(Choices(), ElementsAre("no"));  // As it stood before the form.
  EXPECT_FALSE(UMPManager::RequiredToShowForm());

  StartUp();
  AddPrivacyButton();
  Tap("LoadAndShow");
  EXPECT_TRUE(OverlayIsUp());
  Tap("DeclineConsent");
  Wait(0.2);
  EXPECT_FALSE(OverlayIsUp());
  EXPECT_EQ(Events("GDPR_call").size(), 1U);
  // The first "no" is from the first launch, the "yes" from the second, which carries the accepted
  // choice, and the last "no" from declining here.
  EXPECT_THAT(Choices(), ElementsAre("no", "yes", "no"));
  EXPECT_TRUE(UMPManager::RequiredToShowForm());
}

TEST_F(ConsentTest, AFormThatFailsOrNeverComesLeavesNoOverlay) {
  StartUpAndConsent();
  driver->SetService("consent", "silent");
  Tap("LoadAndShow");
  // No answer comes from the service, so the overlay has to give up by itself.
  EXPECT_TRUE(RunUntil([&] { return !OverlayIsUp(); }));

  driver->SetService("consent", "fail");
  Tap("LoadAndShow");
  AwaitScreen("Popup");
  EXPECT_TRUE(Ui().Shows("CMP Form not supported on this device. The consent form could not be loaded"));
  EXPECT_EQ(Events("GDPR_error").at(0).at("error_reason"), "The consent form could not be loaded");
}

TEST_F(ConsentTest, ThePrivacyButtonShowsUnlessConsentIsKnownNotToBeNeeded) {
  StartUp();
  AddPrivacyButton();
  EXPECT_FALSE(Ui().FindButton("LoadAndShow"));

  LaunchToSplash();
  // Taken away after the launch but before consent is settled, so whether it is needed stays
  // unknown: the button shows and the status is logged as "null".
  Provide<ConsentPlugin>(nullptr);
  SitThrough([&] { return !opened.empty(); });
  AddPrivacyButton();
  EXPECT_TRUE(Ui().FindButton("LoadAndShow"));
  EXPECT_THAT(Choices(), ElementsAre("yes", "null"));
  EXPECT_THAT(log.exceptions, Contains(HasSubstr("ConsentPlugin")));
  log.Clear();
}

}  // namespace
}  // namespace shelfwise
