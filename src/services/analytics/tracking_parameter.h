/// The parameter names of the game's analytics events.
#pragma once

namespace shelfwise::TrackingParameter {

// Parameter names are held to the same rules as event names: at most 40 characters, a letter
// first, then letters, digits or underscores.
inline constexpr auto stage_id = "stage_id";
inline constexpr auto session_number = "session_number";
inline constexpr auto play_time_sec = "play_time_sec";
// Must be filled before use: "hammer" gives "hammer_used". The filling has to begin with a letter,
// and up to 35 characters of it fit.
inline constexpr auto powerupX_used = "{0}_used";
inline constexpr auto move = "move";
inline constexpr auto revive = "revive";
inline constexpr auto highest_combo = "highest_combo";
inline constexpr auto coin_earn = "coin_earn";
inline constexpr auto multiply = "multiply";
inline constexpr auto error_reason = "error_reason";
inline constexpr auto consent_status = "consent_status";
inline constexpr auto previous_screen = "previous_screen";
inline constexpr auto engagement_time = "engagement_time";
inline constexpr auto used_reward = "used_reward";
inline constexpr auto first_win_rate = "first_win_rate";
inline constexpr auto context = "context";
inline constexpr auto message = "message";

}  // namespace shelfwise::TrackingParameter
