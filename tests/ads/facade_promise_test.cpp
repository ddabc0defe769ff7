// Whatever the services do: the first screen opens, every request is answered once, no overlay stays up, game time
// resumes, and a reward is granted only when it was earned.

#include "ads/facade/ads_utils.h"
#include "ads/mediation/ads_removed_flag.h"
#include "tests/support/ads_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;

enum class AdPath { InHouse, Second, Boosted };
// What the script of the services cannot express and `SetUp` has to arrange.
enum class Twist { None, Offline, AdsRemoved, PlacementsHidden };

// One row of the table: how the services behave, and which advertisements should then appear. The
// expectations hold for each path the row is run on.
struct Circumstances {
  // Ends up in the name of the test, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* services;
  Twist twist;
  bool showsRewarded;
  bool showsInterstitial;
  bool showsBanner;
};

// A load delayed by 2 seconds still arrives in time, one delayed by 300 does not. Failing shows
// leave the banner alone, as it needs a load but no show. Removing the advertisements takes away
// interstitials and the banner, while the rewarded ones stay.
const Circumstances kCircumstances[] = {
    {"Ok", "{}", Twist::None, true, true, true},
    {"InitFails", R"({"adInit": {"outcome": "fail"}})", Twist::None, false, false, false},
    {"InitSilent", R"({"adInit": {"outcome": "silent"}})", Twist::None, false, false, false},
    {"LoadFails", R"({"adLoad": {"outcome": "fail"}})", Twist::None, false, false, false},
    {"LoadSilent", R"({"adLoad": {"outcome": "silent"}})", Twist::None, false, false, false},
    {"LoadSlow", R"({"adLoad": {"delay": 2}})", Twist::None, true, true, true},
    {"LoadTooSlow", R"({"adLoad": {"delay": 300}})", Twist::None, false, false, false},
    {"ShowFails", R"({"adShow": {"outcome": "fail"}})", Twist::None, false, false, true},
    {"ShowSilent", R"({"adShow": {"outcome": "silent"}})", Twist::None, false, false, true},
    {"ShowSlow", R"({"adShow": {"delay": 2}})", Twist::None, true, true, true},
    {"Offline", "{}", Twist::Offline, false, false, false},
    {"AdsRemoved", "{}", Twist::AdsRemoved, true, false, false},
    {"PlacementsHidden", "{}", Twist::PlacementsHidden, false, false, false},
};

constexpr AdPlacement::Type kRewarded = AdPlacement::Revive_Rewarded_202;
constexpr AdPlacement::Type kInterstitial = AdPlacement::Gameplay_Home_Interstitial_300;

class FacadePromiseTest : public AdsTest, public testing::WithParamInterface<std::tuple<AdPath, Circumstances>> {
 protected:
  // The remote settings, the services and the stored values have to be in place before the launch.
  void SetUp() override {
    const AdPath path = std::get<AdPath>(GetParam());
    // The boosted path is the second one with the booster left on, so this flag serves both, and
    // the next line turns the booster off for the other two.
    remoteConfig["use_vorel_ads_manager"] = path != AdPath::InHouse;
    if (path != AdPath::Boosted) remoteConfig["ads_booster_config"] = {{"active", false}};
    services = Json::parse(given.services);
    // The booster's network fares as the mediation SDK does.
    services["boosterLoad"] = services.value("adLoad", Json::object());
    services["boosterShow"] = services.value("adShow", Json::object());
    if (given.twist == Twist::AdsRemoved) Store(AdsRemovedFlag::kPreferenceKey, 1);
    if (given.twist == Twist::PlacementsHidden) HidePlacements({AdPlacement::Banner_Common, kRewarded, kInterstitial});
    LaunchToSplash();
    driver->SetNetwork(given.twist != Twist::Offline);
    // The first screen must open whatever the services do, even when the network goes away during
    // the splash.
    SitThrough([this] { return !opened.empty(); });
    ASSERT_EQ(opened.size(), 1U);
    Settle();
  }

  /// Gives a second answer the time to come, and dismisses any error popup.
  void Settle(float timeScale = 1) {
    Wait(3);
    if (Ui().TopScreen() == "Popup") Tap("OnOkButton");
    Wait(0.5);
    EXPECT_FALSE(OverlayIsUp());
    EXPECT_EQ(Ui().ad, "");
    // The scale the caller had set, not simply 1: an advertisement has to put back what it found.
    EXPECT_EQ(Clock::TimeScale(), timeScale);
  }

  void ExpectReward(double watchSeconds, bool granted) {
    // Shared with the callback, so an answer that comes after this method has returned still has a
    // place to go.
    const auto answers = std::make_shared<std::vector<bool>>();
    AdsUtils::ShowReward(kRewarded, {kNoOwner, [answers](bool earned) { answers->push_back(earned); }});
    // Whether one appears and whether it pays are separate matters: an advertisement closed at
    // once is shown but grants nothing.
    EXPECT_EQ(SitThrough([&] { return !answers->empty(); }, watchSeconds), given.showsRewarded ? "rewarded" : "");
    Settle();
    EXPECT_THAT(*answers, ElementsAre(granted));
  }

  void ExpectActionAfterInterstitial(bool showLoading, float timeScale) {
    const auto runs = std::make_shared<int>(0);
    Clock::SetTimeScale(timeScale);
    AdsUtils::ShowInterstitial(kInterstitial, {kNoOwner, [runs] { ++*runs; }}, showLoading);
    EXPECT_EQ(SitThrough([&] { return *runs > 0; }, 0), given.showsInterstitial ? "interstitial" : "");
    Settle(timeScale);
    // The action runs once whether or not an interstitial came before it.
    EXPECT_EQ(*runs, 1);
    Clock::SetTimeScale(1);
    Settle();
  }

  const Circumstances& given = std::get<Circumstances>(GetParam());
};

// The requests share one launch, so each also meets whatever the one before has left behind, such
// as a load that never answered.
TEST_P(FacadePromiseTest, Holds) {
  // Long enough to earn the reward; the next request closes the advertisement at once.
  ExpectReward(3.5, given.showsRewarded);
  ExpectReward(0, false);

  ExpectActionAfterInterstitial(true, 1);
  ExpectActionAfterInterstitial(false, 0);  // As from under a popup that stops game time.

  AdsUtils::LoadSceneWithInterAd("Home", 42, kInterstitial);
  // Up from the moment of the call, before any advertisement can have loaded.
  EXPECT_TRUE(OverlayIsUp());
  EXPECT_EQ(SitThrough([&] { return opened.size() > 1; }, 0), given.showsInterstitial ? "interstitial" : "");
  Settle();
  // The first screen and this one; a third would mean that the scene was opened twice.
  ASSERT_EQ(opened.size(), 2U);
  // The data for the scene has to survive the detour through the advertisement.
  EXPECT_EQ(std::any_cast<int>(opened.back().data), 42);

  AdsUtils::ShowBanner();
  Settle();
  EXPECT_EQ(Ui().banner, given.showsBanner);
  AdsUtils::HideBanner();
  Settle();
  EXPECT_FALSE(Ui().banner);
}

std::string NameOf(const testing::TestParamInfo<FacadePromiseTest::ParamType>& info) {
  return std::get<Circumstances>(info.param).name;
}

// Pairs one path with its circumstances: 13 rows for the first two paths and 12 for the boosted
// one, 38 tests together.
auto On(AdPath path) {
  std::vector<Circumstances> all(std::begin(kCircumstances), std::end(kCircumstances));
  if (path == AdPath::Boosted) {  // The booster takes no notice of placements.
    std::erase_if(all, [](const Circumstances& each) { return each.twist == Twist::PlacementsHidden; });
  }
  // `ValuesIn` copies the rows, so the local vector may go.
  return testing::Combine(testing::Values(path), testing::ValuesIn(all));
}

INSTANTIATE_TEST_SUITE_P(InHouse, FacadePromiseTest, On(AdPath::InHouse), NameOf);
INSTANTIATE_TEST_SUITE_P(Second, FacadePromiseTest, On(AdPath::Second), NameOf);
INSTANTIATE_TEST_SUITE_P(Boosted, FacadePromiseTest, On(AdPath::Boosted), NameOf);

// A mistyped remote time-out must not keep the overlay up, game time stopped and the back key held for hours.
class RemoteTimeoutTest : public AdsTest {};

// A time-out of 9 seconds is kept as it is, while one of a billion is cut to 30. Both paths are
// tried, each with its own key, and the loads never answer, so the time-out alone ends the wait.
TEST_F(RemoteTimeoutTest, KeepsTheOverlayUpForHalfAMinuteAtMost) {
  struct Case {
    bool secondPath;
    const char* key;
    Json value;
    bool rewarded;
    double seconds;
  };
  const Case cases[] = {
      {false, "timeout_load_reward", 9, true, 9},     {false, "timeout_load_reward", 1e9, true, 30},
      {false, "timeout_load_inter", 1e9, false, 30},  {true, "ad_time_out", 9, true, 9},
      {true, "ad_time_out", 1'000'000'000, true, 30},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", each.key, each.value.dump()));
    // Replaces the whole configuration. The two zeros lift the limits on stages and spacing, which
    // could otherwise refuse the interstitial before it waits for a load.
    remoteConfig = {{"show_ad_stage_played", 0}, {"time_between_inter_sec", 0}, {each.key, each.value}};
    remoteConfig["use_vorel_ads_manager"] = each.secondPath;
    remoteConfig["ads_booster_config"] = {{"active", false}};
    services = {{"adLoad", {{"outcome", "silent"}}}};
    StartUp();
    Wait(31);  // Until every load of the start-up has timed out.

    bool answered = false;
    if (each.rewarded) {
      AdsUtils::ShowReward(kRewarded, {kNoOwner, [&](bool) { answered = true; }});
    } else {
      AdsUtils::ShowInterstitial(kInterstitial, {kNoOwner, [&] { answered = true; }});
    }
    // Real time, because game time may stand still behind the overlay.
    const double asked = Clock::RealTime();
    Wait(0.5);
    EXPECT_TRUE(OverlayIsUp());
    // Twice the longest wait allowed, so a request that is never answered fails here instead of
    // hanging.
    ASSERT_TRUE(RunUntil([&] { return answered; }, 60));
    EXPECT_NEAR(Clock::RealTime() - asked, each.seconds, 0.5);
    Wait(0.1);
    EXPECT_FALSE(OverlayIsUp());
    EXPECT_EQ(Clock::TimeScale(), 1);
  }
}

}  // namespace
}  // namespace shelfwise
