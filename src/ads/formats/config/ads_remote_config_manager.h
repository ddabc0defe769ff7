/// The second ad manager's remote values: its times, and the switch of each placement.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shelfwise {

struct AdsRemoteValues {
  /// Seconds that a show waits for a missing interstitial or rewarded advertisement.
  int AD_LOAD_TIME_OUT = 7;
  int TIME_BETWEEN_INTER_SEC = 20;
  /// The first session that gets a splash advertisement.
  int SESSION_BEFORE_FIRST_OPENAD = 2;
  bool IS_USING_COLLAPSIBLE = true;
};

/// The remote keys, with the values as their defaults.
struct RemoteConfigSettingData : AdsRemoteValues {
  std::string ads_Placement_Config_Key = "ads_placement_config_2";
  std::string ad_time_out_key = "ad_time_out";
  std::string time_between_inter_sec_key = "time_between_inter_sec";
  std::string session_before_first_openAd_key = "session_before_first_openAd";
  std::string is_using_collapsible_key = "is_using_collapsible";
};

class AdsRemoteConfigManager {
 public:
  /// Those in force.
  static const AdsRemoteValues& Values();
  /// Whether the fetch succeeded; none until it has ended.
  static std::optional<bool> IsFirebaseFeteched();

  /// Reads the values, after a failed fetch from the cache.
  static void OnRemoteConfigFetched(bool success);
  static void SetDefaultValuesWithOutFirebase();

  /// False only for a placement whose record switches it off.
  static bool CheckCanShowAdFromRemoteConfig(std::string_view placementID);
  /// Whether the placement has a record.
  static bool CheckCanGetPlacementIDDataFromRemoteConfig(std::string_view placementID);
};

}  // namespace shelfwise
