/// The remote-configuration keys that several parts of the game share, and the switch between the two ad managers.
#pragma once

#include "engine/run_local.h"

namespace shelfwise::RemoteConfigKey {

inline constexpr auto TIME_BETWEEN_INTER_SEC = "time_between_inter_sec";
inline constexpr auto show_ad_stage_played = "show_ad_stage_played";
inline constexpr auto time_between_midgame_ad = "time_between_midgame_ad";
inline constexpr auto stage_data_set = "stage_data_set";
inline constexpr auto stages_config = "stages_config";
inline constexpr auto random_item_set_mapping = "random_item_set_mapping";
inline constexpr auto require_internet = "require_internet";
inline constexpr auto timeout_load_inter = "timeout_load_inter";
inline constexpr auto timeout_load_reward = "timeout_load_reward";
inline constexpr auto use_vorel_ads_manager = "use_vorel_ads_manager";
inline constexpr auto festival_id = "festival_id";

/// True selects the second ad manager, false the in-house one; the start-up sets it. Read and write it through `*`.
inline const RunLocal<bool> IS_USING_VOREL_ADSMANAGER;

}  // namespace shelfwise::RemoteConfigKey
