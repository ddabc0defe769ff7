/*
 * Follows remote values from the served JSON through the fetch to the typed getters, and on into
 * the stored cache that a later run falls back on. A test writes its files first, launches, and
 * then either reads at once, before the fetch is done, or waits half a second for it. Callers of
 * CheckAndHandleFetchConfig hear of success or failure through a callback, which the fixture
 * records. The tests share this path and differ in where it breaks: network, analytics,
 * activation, a bad file or a bad cache.
 */
#include "platform/remote_config.h"
#include "engine/scene.h"
#include "engine/service.h"
#include "services/analytics/firebase_manager.h"
#include "services/const.h"
#include "services/remote_config/cache_remote_config.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/remote_config/remote_config_conditioner.h"
#include "services/remote_config/remote_config_key.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using Remote = FirebaseRemoteConfigHelper;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class RemoteConfigTest : public GameTest {
 protected:
  void Serve(std::string_view json) { assets.Write("RemoteConfig.json", json); }
  // Listens before any time passes, so the callback is registered while the fetch is still under
  // way. The wait then lets it finish.
  void LaunchAndFetch() {
    LaunchBare();
    Listen();
    Wait(0.5);
  }
  void Listen() {
    Remote::CheckAndHandleFetchConfig({kNoOwner, [this](bool success) { answers.push_back(success); }});
  }
  static std::string StoredCache() { return Preferences::GetString(CacheRemoteConfig::PREF_KEY); }

  // Grows over the whole test: a second launch adds its answer after those of the first, as in
  // (true, false).
  std::vector<bool> answers;
};

TEST_F(RemoteConfigTest, DefaultsHoldUntilTheFetchAndThenAMissingKeyReadsAsNothing) {
  Serve(R"({"n": 1, "big": 4294967297, "f": 2.5, "on": true, "list": {"a": [1, 2]}, "gone": 5})");
  // Laid over the served values: the string "7" replaces the number 1, and null takes "gone" out.
  // Keys that it does not mention, such as "big", keep their served value.
  data.Write("remote-config.json", R"({"n": "7", "gone": null})");
  LaunchBare();
  EXPECT_EQ(Remote::GetInt("n", 3), 3);

  Wait(0.5);
  // The fetch is already done here, so the callback runs at once, without another frame.
  Listen();
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Remote::GetInt("n", 3), 7);
  // 4294967297 is 2^32 + 1, and narrowing it to 32 bits leaves 1. It counts as converted, so the
  // default of 3 is not used.
  EXPECT_EQ(Remote::GetInt("big", 3), 1);
  EXPECT_EQ(Remote::GetFloat("f", 3), 2.5F);
  EXPECT_TRUE(Remote::GetBool("on", false));
  EXPECT_TRUE(Remote::GetBool("big", true)) << "It does not convert";
  EXPECT_EQ(Remote::GetString("list", ""), R"({"a":[1,2]})");
  // Once a fetch has succeeded, a missing key gives 0, false or empty text, and the caller's
  // default is ignored.
  EXPECT_EQ(Remote::GetInt("gone", 3), 0);
  EXPECT_EQ(Remote::GetFloat("gone", 3), 0);
  EXPECT_FALSE(Remote::GetBool("gone", true));
  EXPECT_EQ(Remote::GetString("gone", "x"), "");
  EXPECT_THAT(Remote::Instance().GetFirebaseInstallationId(), HasSubstr("installation"));
}

// A key that is missing reads as 0: advertisements without spacing, skins for nothing.
TEST_F(RemoteConfigTest, TheShippedConfigurationHoldsEverySharedKey) {
  using namespace RemoteConfigKey;
  // No Serve comes before this, so the fetch reads the configuration that the game ships with.
  LaunchAndFetch();
  const RemoteConfig::Values shipped = Service<RemoteConfig>().AllValues();
  for (const char* key :
       {TIME_BETWEEN_INTER_SEC, show_ad_stage_played, time_between_midgame_ad, stage_data_set, stages_config,
        random_item_set_mapping, require_internet, timeout_load_inter, timeout_load_reward, use_vorel_ads_manager,
        festival_id, Const::RMCF_SHOP_SKIN_REWARD_UNLOCK}) {
    EXPECT_TRUE(shipped.contains(key)) << key;
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RemoteConfigTest, AValueThatDoesNotConvertGivesTheDefaultAndOneErrorFetchedOrCached) {
  Serve(R"({"word": "soon", "fraction": 1.5, "nan": "nan", "huge": "99999999999999999999", "one": 1})");
  LaunchAndFetch();
  for (const bool cached : {false, true}) {
    // No time passes after this launch, so the second round reads the cache that the first run
    // stored. Both rounds must give the same defaults and errors.
    if (cached) LaunchBare();
    log.Clear();
    for (const char* key : {"word", "fraction", "huge"}) EXPECT_EQ(Remote::GetInt(key, 3), 3) << key;
    for (const char* key : {"word", "nan"}) EXPECT_EQ(Remote::GetFloat(key, 3), 3) << key;
    EXPECT_TRUE(Remote::GetBool("word", true));
    // One error for each refused read: three as integers, two as floats and one as a boolean.
    // Text, a fraction and a number too large are refused as integers, and "nan" is refused as a
    // float.
    EXPECT_THAT(log.errors, SizeIs(6));
  }
  EXPECT_FALSE(Remote::GetBool("one", false));
  EXPECT_THAT(log.errors.back(), HasSubstr("ConfigValue '1' is not a boolean value"));
}

TEST_F(RemoteConfigTest, TheCacheServesAnOfflineRunAndOnlyASuccessReplacesIt) {
  Serve(R"({"k": 7})");
  LaunchAndFetch();
  // Cached values are kept as text, whatever their JSON type: the number 7 is stored as "7".
  const std::string firstCache = R"({"configData":{"k":{"Key":"k","Data":"7"}}})";
  EXPECT_EQ(StoredCache(), firstCache);

  Serve(R"({"other": true})");
  LaunchBare();
  // Cut off after the launch but before the fetch has had time to finish. The newly served "other"
  // must therefore not reach the cache.
  driver->SetNetwork(false);
  Listen();
  Wait(0.5);
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_EQ(Remote::GetInt("k", 3), 7);
  // With values from the cache a missing key gives the caller's default, unlike after a successful
  // fetch, where it reads as 0.
  EXPECT_EQ(Remote::GetInt("x", 3), 3);
  EXPECT_EQ(StoredCache(), firstCache);
  EXPECT_THAT(Events("FirebaseRCH_Fetch_ErrorCode_1"), SizeIs(1));
  Remote::Instance()._cacheConfig = Remote::CacheSetting::No;
  EXPECT_EQ(Remote::GetInt("k", 3), 3);

  // The new cache replaces the old one whole: "k" is gone because the latest fetch did not hold
  // it.
  LaunchAndFetch();
  EXPECT_EQ(StoredCache(), R"({"configData":{"other":{"Key":"other","Data":"true"}}})");
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RemoteConfigTest, AnUnreadableCacheIsSetAsideAndTheSeedTakesItsPlace) {
  assets.Write("DefaultConfigValue.json", R"({"configValues": [{"Key": "k", "Data": "9"}]})");
  // Each copy set aside keeps its place: the first is what a player would most want back.
  const std::pair<std::string, std::string> cases[] = {{R"({"configData":{"k":{"Ke)", "REMOTE_CONFIG_CACHE.unreadable"},
                                                       {R"({"configData":null})", "REMOTE_CONFIG_CACHE.unreadable-2"},
                                                       {R"({"configData":[7]})", "REMOTE_CONFIG_CACHE.unreadable-3"}};
  for (const auto& [broken, aside] : cases) {
    // The broken text is stored between two runs, so that the next launch starts with it.
    Quit();
    Store(CacheRemoteConfig::PREF_KEY, broken);
    LaunchBare();
    // Cleared after the launch, yet one error is still counted below: the cache is parsed at the
    // first read of a value, not during the launch.
    log.Clear();
    EXPECT_EQ(Remote::GetInt("k", 3), 9) << broken;
    EXPECT_EQ(Preferences::GetString(aside), broken);
    EXPECT_EQ(Preferences::GetString("REMOTE_CONFIG_CACHE.unreadable"), cases[0].first);
    EXPECT_THAT(log.errors, SizeIs(1));
  }
}

// The file may hold anything: nesting without end, or a member for each of many thousand keys.
TEST_F(RemoteConfigTest, ValuesNestedWithoutEndAreIgnoredAndManyValuesAreReadInOnePass) {
  Serve(R"({"n": 1})");
  // One text is nothing but 100,000 open brackets, the other opens 65 arrays inside an otherwise
  // ordinary member. Either way the whole file is dropped with a single error, and "n" keeps the
  // served 1.
  for (const std::string& nested : {std::string(100'000, '['), R"({"n": )" + std::string(65, '[')}) {
    data.Write("remote-config.json", nested);
    log.Clear();
    LaunchAndFetch();
    EXPECT_EQ(Remote::GetInt("n", 3), 1) << "the shipped values stand";
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("remote-config.json"), HasSubstr("nested too deeply"))));
  }

  constexpr int kValues = 100'000;
  std::string many = R"({"n": 7)";
  // Adds "k0":0 up to "k99999":99999. Reading the last one back shows that the file was taken to
  // its end.
  for (int i = 0; i < kValues; ++i) many += fmt::format(R"(,"k{}":{})", i, i);
  data.Write("remote-config.json", many + "}");
  log.Clear();
  LaunchAndFetch();
  EXPECT_EQ(Remote::GetInt("n", 3), 7);
  EXPECT_EQ(Remote::GetInt(fmt::format("k{}", kValues - 1), 3), kValues - 1);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RemoteConfigTest, WithoutAnalyticsNothingIsFetchedAndOnlyLaterCallersHearOfIt) {
  data.Write("services.json", R"({"analytics": {"outcome": "fail"}})");
  LaunchAndFetch();
  EXPECT_THAT(answers, IsEmpty());
  // The caller that registered before the failure gets no answer, not even false. This one asks
  // afterwards and is told false at once, so code that waits for the callback cannot count on
  // hearing from it.
  Listen();
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(RemoteConfigTest, ARepeatedDependencyCheckDoesNotFetchAgain) {
  LaunchAndFetch();
  FirebaseManager::CheckGooglePlayService();
  Wait(0.5);
  // A second fetch would show as a second answer, because the listener is still the one registered
  // at launch.
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(RemoteConfigTest, AWaiterThatRaisesAddsAFailureReportButTheValuesStand) {
  LaunchBare();
  // Raises only on success. The failure report that its exception sets off then reaches it without
  // raising again.
  const auto raise = [](bool success) {
    if (success) throw std::runtime_error("bad waiter");
  };
  Remote::CheckAndHandleFetchConfig({kNoOwner, raise});
  Listen();
  Wait(0.5);
  // The listener registered second still hears of the success, and then of the failure that the
  // first one caused. The fetched values are kept all the same.
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_TRUE(Remote::HasInitialized());
  EXPECT_NE(StoredCache(), "");
  EXPECT_THAT(Events("non_fatal", "crash-reports.jsonl"), SizeIs(1));
}

// Fetches without error, then fails to activate with code 2. Both callbacks run inside the call
// itself, before it returns.
struct CannotActivate : RemoteConfig {
  void SetDefaults(Values) override {}
  void Fetch(std::chrono::seconds, Completion done) override { done(std::nullopt); }
  void Activate(Completion done) override { done(RemoteConfigError(2, "disk full")); }
  std::string GetValue(std::string_view) const override { return {}; }
  Values AllValues() const override { return {}; }
};

TEST_F(RemoteConfigTest, AFailedActivationIsAFailedFetchAndKeepsTheCache) {
  Serve(R"({"k": 7})");
  LaunchAndFetch();
  LaunchBare();
  // Swapped in after the launch and before time passes, so the pending fetch goes to this service.
  // The value 7 read below can come only from the first run's cache, since GetValue here answers
  // with empty text.
  Provide<RemoteConfig>(std::make_shared<CannotActivate>());
  Listen();
  Wait(0.5);
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_EQ(Remote::GetInt("k", 3), 7);
  EXPECT_THAT(data.Read("crash-reports.jsonl"), HasSubstr("Firebase Error: code 2, disk full"));
}

TEST_F(RemoteConfigTest, AConditionerFiresEveryMatchInOrderFirstByItsDefault) {
  Serve(R"({"k": 2})");
  LaunchBare();
  std::string fired;
  auto& conditioner = Scenes::Active().Root().AddChild().Add<RemoteConfigConditioner>();
  conditioner._remoteConfigKey = "k";
  conditioner._valueType = ConfigValueType::Number;
  conditioner._defaultValue = "1";
  // The default 1 matches only 'b', so that fires first. The fetched 2 then matches 'a' and 'c' in
  // list order, which gives "bac".
  for (const auto& [label, required] : {std::pair{'a', 2}, {'b', 1}, {'c', 2}}) {
    auto& condition = conditioner._remoteConfigConditions.emplace_back();
    condition._requiredNumberValue = required;
    // The label is copied into the callback, which runs after the loop and its variables are gone.
    condition._onConfigMatch = {kNoOwner, [&fired, label = label](const auto&) { fired += label; }};
  }
  Wait(0.5);
  conditioner.Initialize();
  EXPECT_EQ(fired, "bac");
}

}  // namespace
}  // namespace shelfwise
