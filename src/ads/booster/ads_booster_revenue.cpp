/*
 * Runs the revenue booster: once a format has reported an eCPM, it tries to hold an advertisement
 * from a unit worth more than that. Init reads the remote settings and units, and must come first.
 * The first positive eCPM then fixes the format's floor and starts a load cycle, which tries the
 * chosen units one after another. Each format's state passes from Ready2Load to Loading,
 * Ready2Show and Showing, and back to Ready2Load when the show closes, which starts the next
 * cycle. A cycle in which no unit loads starts another after a pause.
 */
#include "ads/booster/ads_booster_revenue.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ads/booster/admob_booster.h"
#include "ads/flag_text.h"
#include "ads/formats/config/remote_record.h"
#include "ads/formats/core/real_time_waits.h"
#include "ads/formats/core/test_key.h"
#include "engine/random.h"
#include "services/analytics/firebase_manager.h"
#include "services/remote_config/firebase_remote_config_helper.h"

namespace shelfwise {
namespace {

/// How many eCPMs of each format are sent to analytics.
constexpr int kRecordedReports = 5;
constexpr Polling kUnitLoadWait{.step = 0.1, .budget = 10};
/// A frame at 60 a second. Units that fail at once, as before the network has started, are then tried once a frame
/// at most, and a new cycle never starts inside the one before.
constexpr float kShortestPause = 1.0F / 60;

// In the order of AdState, whose value is the index.
constexpr std::array kStateNames = {"Notset", "Ready2Load", "Loading", "Ready2Show", "Showing"};

/// The remote value "ads_booster_config".
struct RemoteSettings {
  bool active = false;
  float timeBetweenLoadAd = 5;
  int interstitialCount = AdBoosterConfig::kDefaultNumberAdLoad;
  int rewardedCount = AdBoosterConfig::kDefaultNumberAdLoad;
  float interstitialRatio = AdBoosterConfig::kDefaultRatio;
  float rewardedRatio = AdBoosterConfig::kDefaultRatio;

  static void Fields(auto& self, auto&& field) {
    field("active", self.active);
    field("timeBetweenLoadAd", self.timeBetweenLoadAd);
    field("number_load_ads_inter", self.interstitialCount);
    field("number_load_ads_reward", self.rewardedCount);
    field("eCPM_ratio_increase_inter", self.interstitialRatio);
    field("eCPM_ratio_increase_reward", self.rewardedRatio);
  }
};

template <class T>
std::optional<T> ReadRemote(std::string_view key) {
  return ParseRemoteRecord<T>(key, FirebaseRemoteConfigHelper::GetString(key, ""));
}

void LogInitResult(const char* result, const char* reason) {
  FirebaseManager::LogEvent("booster_init_result", {{"results", result}, {"error_reason", reason}});
}

std::string Describe(const std::vector<AdBoosterInfo>& units) {
  std::string text;
  for (const AdBoosterInfo& unit : units) text += (text.empty() ? "" : ", ") + unit.ToString();
  return text;
}

}  // namespace

void AdsBoosterRevenue::Awake() {
  MonoSingleton::Awake();
  Object().KeepAcrossScenes();
}

void AdsBoosterRevenue::Update() {
  if (TestKeyDown('Y')) ActivateInterstitialBooster(static_cast<float>(Random::Shared().Range(20, 40)));
  if (TestKeyDown('R')) ActivateRewardBooster(static_cast<float>(Random::Shared().Range(20, 22)));
}

void AdsBoosterRevenue::Init() {
  // Later calls do nothing, even if the first one found no settings.
  if (std::exchange(initialized, true)) return;
  // Loading starts only from this state.
  formats[AdType::Interstitial].state = AdState::Ready2Load;
  formats[AdType::Rewarded].state = AdState::Ready2Load;

  const auto settings = ReadRemote<RemoteSettings>("ads_booster_config");
  if (!settings) {
    LogInitResult("fail", "rmcf_ads_booster_config_not_found");
    return Log::Error("ads_booster_config not found from Firebase RMCF. TUEN OFF AD_BOOSTER");
  }
  active = settings->active;
  // The units come before the numbers and ratios below, whose setters change only configurations
  // that exist, and those are made here. While the booster is inactive there are none, and the
  // setters do nothing.
  if (active && !SetupAdsBoosterInfo()) {
    Log::Error("ads_booster_info Not found. Check RMCF again");
    active = false;
    return LogInitResult("fail", "rmcf_ads_booster_info_not_found");
  }
  // A remote pause of 0 becomes one sixtieth of a second.
  timeBetweenLoadAd = std::max(settings->timeBetweenLoadAd, kShortestPause);
  SetNumberLoadAd(AdType::Interstitial, settings->interstitialCount);
  SetNumberLoadAd(AdType::Rewarded, settings->rewardedCount);
  Set_eCPM_RatioIncrease(AdType::Interstitial, settings->interstitialRatio);
  Set_eCPM_RatioIncrease(AdType::Rewarded, settings->rewardedRatio);

  Log::Info("SetUp ads_booster_config - enable: {}", FlagText(active));
  if (!active) LogInitResult("false", "rmcf_ads_booster_is_disable");
  Log::Info("Admob_Revenue_Booster_Init_Success");
  LogInitResult("true", "no_error");
}

bool AdsBoosterRevenue::SetupAdsBoosterInfo() {
  auto units = ReadRemote<std::vector<AdBoosterInfo>>("ads_booster_info");
  if (!units) return false;

  // Sorted before they are dealt out, so that each format's list ascends. Units of equal eCPM keep
  // their remote order.
  std::ranges::stable_sort(*units, {}, &AdBoosterInfo::eCPM);
  for (const AdBoosterInfo& unit : *units) {
    // Only units whose network is registered below get through, and loading and showing count on
    // that when they look the network up.
    if (unit.network != booster::AdsNetwork::Admob) {
      Log::Warning("The booster entry \"{}\" is skipped: there is no booster for network {}", unit.name,
                   static_cast<int>(unit.network));
      continue;
    }
    AdBoosterConfig& config = _adsBoosterConfig[unit.adType];
    config.adType = unit.adType;
    config.units.push_back(unit);
    // The insertion succeeds for the first unit only, so the network is initialised once, however
    // many units it has.
    if (_networksInGame.emplace(unit.network, &AdmobBooster::Instance()).second) AdmobBooster::Instance().Initalize();
  }
  Log::Info("SetUp ads_booster_info");
  return true;
}

// Null for a format with no units, which the callers take as nothing to do.
AdBoosterConfig* AdsBoosterRevenue::FindBoosterConfig(AdType type) {
  const auto found = _adsBoosterConfig.find(type);
  return found != _adsBoosterConfig.end() ? &found->second : nullptr;
}

float AdsBoosterRevenue::GetMin_eCPM(AdType type) {
  const AdBoosterConfig* config = FindBoosterConfig(type);
  return config ? config->min_eCPM : 0;
}

void AdsBoosterRevenue::SetNumberLoadAd(AdType type, int count) {
  if (AdBoosterConfig* config = FindBoosterConfig(type)) config->numberAdLoad = count;
}

void AdsBoosterRevenue::Set_eCPM_RatioIncrease(AdType type, float ratio) {
  if (AdBoosterConfig* config = FindBoosterConfig(type)) config->eCPM_ratioIncrease = ratio;
}

bool AdsBoosterRevenue::SetMin_eCPM(AdType type, float eCPM) {
  AdBoosterConfig* config = FindBoosterConfig(type);
  // Without units, or with none allowed in a cycle, the floor stays unset and the activation ends
  // there.
  if (!config || config->numberAdLoad <= 0) return false;
  config->min_eCPM = std::max(eCPM, 0.0F);
  return true;
}

void AdsBoosterRevenue::Activate(AdType type, float eCPM) {
  const bool interstitial = type == AdType::Interstitial;
  const AnalyticsParameter format{"ad_format", TrackedName(type)};
  const AnalyticsParameter worth{"ecpm", static_cast<double>(eCPM)};
  // Counted and reported before the check for an active booster, so analytics hears the first five
  // eCPMs even when it is off.
  const int recordTime = ++formats[type].recordTime;
  if (recordTime <= kRecordedReports) {
    FirebaseManager::LogEvent("eCPM_record", {format, worth, {"record_time", recordTime}});
  }
  if (!active) {
    if (interstitial) Log::Info("AD_BOOSTER_IS_OFF. Stop Booster Processs");
    return;
  }
  // The first positive eCPM stays the floor: after 25, a later 40 changes nothing. An eCPM of 0 or
  // less leaves the floor at 0, so a later one can still set it.
  if (GetMin_eCPM(type) > 0) return;

  Log::Info("Activate Booster {} With eCPM {:.0f}", interstitial ? "Interstitial" : "Reward", eCPM);
  if (!SetMin_eCPM(type, eCPM)) return;
  LoadAdBooster(type);
  FirebaseManager::LogEvent("init_revenue_booster", {format, worth});
}

void AdsBoosterRevenue::LoadAdBooster(AdType type) {
  AdState& state = formats[type].state;
  // One thing at a time for each format: a call during a cycle, while an advertisement waits or
  // while one shows is only logged.
  if (!initialized || !active || state != AdState::Ready2Load) {
    return Log::Info("Can't load ad booster. initialize : {}, active : {}, state : {}", FlagText(initialized),
                     FlagText(active), kStateNames.at(static_cast<std::size_t>(state)));
  }
  const AdBoosterConfig* config = FindBoosterConfig(type);
  if (!config || config->numberAdLoad <= 0) return;
  std::vector<AdBoosterInfo> candidates = config->GetAd2Load();
  // The state is still Ready2Load, and no further try is scheduled here.
  if (candidates.empty()) return Log::Info("Don't have ads to load");
  // Set before the cycle starts, so that a second call cannot start another beside it.
  state = AdState::Loading;
  if (formats[type].result) {
    return Log::Info("An {}_Booster Is Ready, Break load cycle", type == AdType::Interstitial ? "Inter" : "Reward");
  }
  RunLoadCycle(type, std::move(candidates));
}

// The candidates are taken by value because the task outlives the caller's list.
Task<> AdsBoosterRevenue::RunLoadCycle(AdType type, std::vector<AdBoosterInfo> candidates) {
  const bool interstitial = type == AdType::Interstitial;
  const char* const label = interstitial ? "INTER" : "REWARD";
  // Used again after each wait, so the entry must stay in place for the whole cycle.
  FormatState& format = formats[type];
  Log::Info("BEGIN LOAD {} AD BOOSTER", label);
  Log::Info("List ads load : {}", Describe(candidates));

  // The most expensive come first, so the first success is the best of the picks, and the cheaper
  // ones are not asked.
  for (const AdBoosterInfo& unit : candidates) {
    const Task<bool> load = LoadUnit(unit);
    const bool loaded = co_await load;
    if (loaded) {
      format.result = unit;
      format.state = AdState::Ready2Show;
      Log::Info("Load ad booster success {}", unit.name);
      Log::Info("END LOAD {} ADS BOOSTER. SUCCESS", label);
      co_return;
    }
    if (interstitial) {
      // Only interstitials pause after each failure. With a pause of 5 s, three units that fail at
      // once take 15 s, and the next cycle follows 5 s later; rewarded units go straight on to
      // that last pause.
      co_await GameSeconds(timeBetweenLoadAd);
      Log::Info("Load ad booster fail : {}", unit.name);
    } else {
      Log::Info("Result ad booster : {} Fail", unit.name);
    }
  }

  // Before the delayed call, which would otherwise be refused.
  format.state = AdState::Ready2Load;
  Log::Info("END LOAD {} ADS BOOSTER. FAIL{}", label, interstitial ? ", RESET LOADS ADS AFTER X SECONDS" : "");
  RunAfter(timeBetweenLoadAd, {this, [this, type] { LoadAdBooster(type); }});
}

Task<bool> AdsBoosterRevenue::LoadUnit(AdBoosterInfo unit) {
  // Shared with the request, which may be answered long after this wait has ended.
  const auto loaded = std::make_shared<std::optional<bool>>();
  // The callback holds its own share of the answer, not a reference into this task.
  const AdRequestInfo request{.name = unit.name, .onAdLoaded = {this, [loaded](bool ok) { *loaded = ok; }}};
  INetworkBooster& network = *_networksInGame.at(unit.network);
  if (unit.adType == AdType::Rewarded) {
    network.LoadReward(unit.id, request);
  } else {
    network.LoadInterstitial(unit.id, request);
  }
  Log::Info("Load ad booster : {}", unit.name);
  // Asks every 0.1 until the budget of 10 is spent; an answer given inside the load call is seen
  // here as well.
  const Task<bool> answer = PollUntil(*this, kUnitLoadWait, [&loaded] { return loaded->has_value(); });
  co_await answer;
  // No answer in time counts as a failure. An advertisement that arrives later is still kept by
  // the network, and the next load of that unit can succeed at once with it.
  co_return loaded->value_or(false);
}

bool AdsBoosterRevenue::CanShowAdBooster(AdType type) const {
  // Looked up without creating an entry, so an unknown format simply has nothing to show.
  const auto format = formats.find(type);
  return initialized && active && format != formats.end() && format->second.result;
}

void AdsBoosterRevenue::ShowAdBooster(const std::string& /*placementID*/, AdType type, Callback<void(bool)> onAdClose) {
  // The caller gets its answer inside the call when nothing is ready.
  if (!CanShowAdBooster(type)) return onAdClose(false);

  // Before the network is asked, because it may answer inside the call.
  const AdBoosterInfo unit = *std::exchange(formats[type].result, std::nullopt);
  // With the result already taken out, a second show is refused, and this state holds back loading
  // until the close.
  formats[type].state = AdState::Showing;

  const auto onClose = [this, type, onAdClose](bool success) {
    // Set first, so that the caller's callback already finds the format free; the next cycle
    // starts after the callback.
    formats[type].state = AdState::Ready2Load;
    Guarded([&] { onAdClose(success); });
    LoadAdBooster(type);
  };
  const AdRequestInfo request{.name = unit.name, .onAdClose = {this, onClose}};
  Log::Info("Show ad booster : {}", unit.name);
  INetworkBooster& network = *_networksInGame.at(unit.network);
  // Any other format is shown as an interstitial, as it is in loading.
  if (type == AdType::Rewarded) return network.ShowReward(unit.id, request);
  network.ShowInterstitial(unit.id, request);
}

}  // namespace shelfwise
