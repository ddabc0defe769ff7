/*
 * Runs the booster against a scripted network whose loads and shows succeed, fail or never answer.
 * `Start` writes the remote settings, launches and initialises; `Activate` then sets a floor of 10
 * for both formats, which starts their loads. What happened is read back from the answers to
 * `Show`, the load lines in the log and the recorded events.
 */
#include "ads/booster/ads_booster_revenue.h"
#include "engine/clock.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The booster alone, on the local service of its network.
class BoosterTest : public GameTest {
 protected:
  static AdsBoosterRevenue& Booster() { return AdsBoosterRevenue::Instance(); }

  /// The same ladder for both formats, out of order; a unit is named after its eCPM.
  static Json Units() {
    // Fourteen units, seven for each type. Being out of order, they show that the ladder is sorted
    // by the booster and not by the settings.
    Json units = Json::array();
    for (const int type : {4, 5}) {
      for (const double eCPM : {15.0, 9.0, 30.0, 10.0, 11.2, 10.5, 11.9}) {
        const std::string name = fmt::format("{}", eCPM);
        units.push_back({{"name", name}, {"adType", type}, {"network", 3}, {"id", "unit-" + name}, {"eCPM", eCPM}});
      }
    }
    return units;
  }

  void Start(const Json& config = {{"active", true}, {"timeBetweenLoadAd", 2}}, const Json& units = Units()) {
    data.Write("remote-config.json", Json{{"ads_booster_config", config}, {"ads_booster_info", units}}.dump());
    LaunchBare();
    Wait(0.5);
    // Drops what the launch logged but keeps the lines of `Init`, whose warnings a test reads.
    log.Clear();
    Booster().Init();
    Wait(0.2);
  }

  void Activate() {
    Booster().ActivateInterstitialBooster(10);
    Booster().ActivateRewardBooster(10);
    Wait(0.3);
  }

  void Show(AdType type) {
    Booster().ShowAdBooster("301", type, {kNoOwner, [this](bool flag) { answers.push_back(flag); }});
  }

  /// The units whose load has been asked for.
  std::vector<std::string> Tried() const {
    // Must match the booster's log line word for word, or no load is found.
    const std::string prefix = "Load ad booster : ";
    std::vector<std::string> names;
    for (const std::string& line : log.all) {
      if (line.starts_with(prefix)) names.push_back(line.substr(prefix.size()));
    }
    return names;
  }

  // One entry for each answer, so a request answered twice shows up as an extra element.
  std::vector<int> answers;
};

// The ladder runs from the dearest unit to the cheapest. The floor itself is excluded: 10 is
// missing at a floor of 10, and nothing is left at 30. A count of 1 leaves just the cheapest,
// 10.5. With a ratio of 2.25 the target is 10 × 2.25 = 22.5, which is 7.5 away from both 15 and
// 30, so 15 is taken.
TEST_F(BoosterTest, TheLadderIsTheCheapestUnitAboveTheFloorAndThoseNearestTheTargets) {
  Start();
  const auto ladder = [](float floor, int count, float ratio) {
    // A copy, so the changed limits do not reach the booster's own settings.
    AdBoosterConfig config = *Booster().FindBoosterConfig(AdType::Interstitial);
    config.min_eCPM = floor;
    config.numberAdLoad = count;
    config.eCPM_ratioIncrease = ratio;
    std::string names;
    for (const AdBoosterInfo& unit : config.GetAd2Load()) names += unit.name + " ";
    return names;
  };
  EXPECT_EQ(ladder(10, 5, 1.1F), "30 15 11.9 11.2 10.5 ");
  EXPECT_EQ(ladder(10, 1, 1.1F), "10.5 ");
  EXPECT_EQ(ladder(10, 3, 1.5F), "15 11.9 10.5 ");
  EXPECT_EQ(ladder(10, 2, 2.25F), "15 10.5 ") << "of two units as near, the cheaper";
  EXPECT_EQ(ladder(30, 5, 1.1F), "");
}

TEST_F(BoosterTest, ACycleWalksDownTheLadderAndStartsOverUntilAUnitLoads) {
  Start();
  driver->SetService("boosterLoad", "fail");
  Booster().ActivateInterstitialBooster(10);
  Wait(1.9);
  EXPECT_THAT(Tried(), ElementsAre("30"));
  Booster().ActivateInterstitialBooster(20);  // The floor is fixed by now.
  Wait(10);
  // A floor of 20 would have left only the unit of 30. Nor has a second cycle begun after 11.9
  // seconds.
  EXPECT_THAT(Tried(), ElementsAre("30", "15", "11.9", "11.2", "10.5"));

  log.Clear();
  driver->SetService("boosterLoad", "silent");
  Wait(11);
  // The new cycle is at its first unit, and a request without an answer holds up the next one.
  EXPECT_THAT(Tried(), ElementsAre("30"));
  driver->SetService("boosterLoad", "ok");
  // Time enough for the silent request to be given up. The next unit, 15, then loads, which ends
  // the walk.
  Wait(30);
  EXPECT_THAT(Tried(), ElementsAre("30", "15"));
  EXPECT_TRUE(Booster().CanShowAdBooster(AdType::Interstitial));
  EXPECT_FALSE(Booster().CanShowAdBooster(AdType::Rewarded));
  EXPECT_EQ(Events("eCPM_record").size(), 2U);
  EXPECT_EQ(Events("init_revenue_booster").size(), 1U);
}

TEST_F(BoosterTest, ARewardIsGrantedOnlyWhenEarnedAndEveryShowStartsTheNextLoad) {
  Start();
  Activate();
  // The first is closed too early to earn the reward, the second is not.
  for (const double watched : {1.5, 3.5}) {
    Show(AdType::Rewarded);
    EXPECT_FALSE(Booster().CanShowAdBooster(AdType::Rewarded));
    Wait(watched);
    EXPECT_EQ(Ui().ad, "rewarded");
    EXPECT_TRUE(Ui().Shows("Booster"));
    Tap("CloseAd");
    Wait(1);
  }
  for (const AdType type : {AdType::Rewarded, AdType::Interstitial}) {
    for (const char* outcome : {"fail", "silent"}) {
      driver->SetService("boosterShow", outcome);
      ASSERT_TRUE(Booster().CanShowAdBooster(type));
      Show(type);
      // Covers the time-out of a silent show and the load after it, which the next pass relies on.
      Wait(11);
    }
  }
  // Two answers from the watched advertisements, then four from two formats with two failures
  // each.
  EXPECT_THAT(answers, ElementsAre(false, true, false, false, false, false));
}

TEST_F(BoosterTest, APaidImpressionIsReportedWithItsFloor) {
  Start();
  Activate();
  Show(AdType::Interstitial);
  Wait(1.5);
  Tap("CloseAd");
  Wait(0.2);
  EXPECT_THAT(answers, ElementsAre(true));
  // The local network pays an eCPM of 28, not the 30 in the unit's name. That is 0.028 for one
  // impression, or 28000 micros below.
  EXPECT_EQ(Events("ad_booster_paid").at(0), Json::parse(R"({"ad_name": "30", "ad_format": "inter",
      "ad_network": "admob_booster", "ecpm": 28, "init_ecpm": 10})"));
  EXPECT_EQ(Events("paid_ad_interstitial").at(0), Json::parse(R"({"placement_id": "300", "ad_unit_id": "30",
      "precision_type": "Estimated", "revenue_micros": 28000, "ad_source_id": "not_defined",
      "ad_source_name": "not_defined", "loading_time": 0, "revenue_init": 10, "revenue_source": "admob_booster",
      "sdk_type": "booster", "revenue_booster_check": "true"})"));
  EXPECT_EQ(Events("ad_booster_inter_success").size(), 1U);
  EXPECT_EQ(Events("show_ad", "attribution.jsonl").at(0)["ad_unit_id"], "30");
}

TEST_F(BoosterTest, WithoutUsableSettingsItStaysOffAndSaysWhy) {
  struct Case {
    Json config;
    Json units;
    std::string reason;
  };
  const Json on = {{"active", true}};
  const std::vector<Case> cases = {
      {"", Units(), "rmcf_ads_booster_config_not_found"},
      {"{\"active", Units(), "rmcf_ads_booster_config_not_found"},
      {on, "", "rmcf_ads_booster_info_not_found"},
      {on, R"([{"eCPM": "high"}])", "rmcf_ads_booster_info_not_found"},
      {{{"active", false}}, Units(), "rmcf_ads_booster_is_disable"},
      {on, R"([{"name": "other", "adType": 5, "network": 5, "id": "unit", "eCPM": 20}])", "no_error"},
  };
  for (const Case& each : cases) {
    // Events pile up over the launches of this loop, so the count so far is the index of the next
    // one.
    const std::size_t earlier = Events("booster_init_result").size();
    Start(each.config, each.units);
    Activate();
    Show(AdType::Rewarded);
    EXPECT_EQ(Events("booster_init_result").at(earlier)["error_reason"], each.reason);
    // Also empties the list for the next case.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));
    EXPECT_TRUE(Tried().empty());
  }
  // Each `Start` clears the log, so this sees the last case only, whose unit has a network that
  // the booster skips.
  EXPECT_THAT(log.warnings, Contains(HasSubstr("\"other\" is skipped")));
}

}  // namespace
}  // namespace shelfwise
