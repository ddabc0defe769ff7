/*
 * Keeps the remote values and the per-placement switches that the second ad manager consults. A
 * finished fetch replaces the values and rereads the placements; without Firebase, the shipped
 * settings fill the values alone. The manager's settings supply both the keys and the fallbacks,
 * so its instance is needed in either case.
 */
#include "ads/formats/config/ads_remote_config_manager.h"

#include "ads/flag_text.h"
#include "ads/foreground_wait.h"
#include "ads/formats/config/remote_record.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "ads/mediation/remote_config_ads_placement_data.h"
#include "engine/run_local.h"
#include "services/remote_config/firebase_remote_config_helper.h"

namespace shelfwise {
namespace {

/// The in-house manager reads the same records; here only `show` counts.
using RemoteConfigAdData = RemoteConfigAdsPlacementData;

// The fetch flag is empty until a fetch has reported, then holds its success. The placement
// records are keyed by their number as text.
struct State {
  AdsRemoteValues values;
  std::optional<bool> isFirebaseFetched;
  PlacementConfig configData;
};
const RunLocal<State> state;

void ReadPlacements(const std::string& key) {
  const std::string text = FirebaseRemoteConfigHelper::GetString(key, "");
  // Empty or malformed text returns before the clearing below, so the records of an earlier fetch
  // stay in force.
  if (text.empty()) return Log::Error("RemoteConfigAdsPlacement: ads_placement_config is null");
  const auto members = ParseRemoteRecord<OrderedMap<std::vector<RemoteConfigAdData>>>(key, text);
  if (!members) return;

  state->configData.clear();
  // There is no last member to step back to in an empty map. The table is already cleared by now,
  // which allows every placement.
  if (members->IsEmpty()) return;
  // Only the last member's list is used: of two members, the first is ignored.
  for (const RemoteConfigAdData& record : std::prev(members->end())->second) {
    // The first record of a number wins. From 201, 301, 201, 302 the first two are kept and 302 is
    // never reached, so it counts as having no record.
    if (state->configData.emplace(std::to_string(record.placementID), record).second) continue;
    return Log::Error("Placement {} stands twice in \"{}\"; the rest is not read", record.placementID, key);
  }
}

}  // namespace

const AdsRemoteValues& AdsRemoteConfigManager::Values() { return state->values; }
std::optional<bool> AdsRemoteConfigManager::IsFirebaseFeteched() { return state->isFirebaseFetched; }

void AdsRemoteConfigManager::OnRemoteConfigFetched(bool success) {
  using Remote = FirebaseRemoteConfigHelper;
  Log::Info("Firebase RMCF success {}/{}", FlagText(success), Clock::RealTime());
  // Success is only recorded; the values below are read after a failed fetch as well.
  state->isFirebaseFetched = success;

  const RemoteConfigSettingData& setting = VorelAdsManager::Instance().RemoteConfigSetting();
  AdsRemoteValues& values = state->values;
  // This is the one value with an upper bound: 45 seconds would become 30.
  values.AD_LOAD_TIME_OUT =
      BoundedAdWait(setting.ad_time_out_key, Remote::GetInt(setting.ad_time_out_key, setting.AD_LOAD_TIME_OUT));
  values.TIME_BETWEEN_INTER_SEC = Remote::GetInt(setting.time_between_inter_sec_key, setting.TIME_BETWEEN_INTER_SEC);
  values.SESSION_BEFORE_FIRST_OPENAD =
      Remote::GetInt(setting.session_before_first_openAd_key, setting.SESSION_BEFORE_FIRST_OPENAD);
  values.IS_USING_COLLAPSIBLE = Remote::GetBool(setting.is_using_collapsible_key, setting.IS_USING_COLLAPSIBLE);
  ReadPlacements(setting.ads_Placement_Config_Key);
}

void AdsRemoteConfigManager::SetDefaultValuesWithOutFirebase() {
  // Leaves the placement records and the fetch flag untouched.
  state->values = VorelAdsManager::Instance().RemoteConfigSetting();
}

bool AdsRemoteConfigManager::CheckCanShowAdFromRemoteConfig(std::string_view placementID) {
  const auto record = state->configData.find(placementID);
  // A missing record means yes. If 301 is recorded with show off and 302 not at all, 301 is
  // refused and 302 may show.
  return record == state->configData.end() || record->second.show;
}

bool AdsRemoteConfigManager::CheckCanGetPlacementIDDataFromRemoteConfig(std::string_view placementID) {
  // Tells a recorded placement from an unrecorded one, which the check above cannot, since both
  // may give true.
  return state->configData.contains(placementID);
}

}  // namespace shelfwise
