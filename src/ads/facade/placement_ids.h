/// The placements as the second ad manager and the booster name them: each one's number as text.
#pragma once

namespace shelfwise::PlacementIDs {

// These are matched as text. AdsRemoteConfigManager keys its records with std::to_string of the
// number, so 100 is found under "100", and a padded spelling would miss.
inline constexpr auto Banner_Common = "100";

// Where a name ends in a number, it repeats the value, so change both together. Renumbering also
// detaches a placement from its remote record, and one without a record is allowed to show.
inline constexpr auto BonusCoin_Rewarded_201 = "201";
inline constexpr auto Revive_Rewarded_202 = "202";
inline constexpr auto MoreLife_Rewarded_203 = "203";
inline constexpr auto GetPowerUp_Rewarded_204 = "204";
inline constexpr auto UnlockSkin_Rewarded_205 = "205";
inline constexpr auto Revive_AddTime_Rewarded_206 = "206";
inline constexpr auto Revive_AddMove_Rewarded_207 = "207";
inline constexpr auto Unlock_Shelf_Rewarded_208 = "208";
inline constexpr auto DoubleDaily_Rewarded_209 = "209";
inline constexpr auto Add_match_wand_Reward = "210";
inline constexpr auto Add_shuffle_Reward = "211";
inline constexpr auto Add_clone_swap_Reward = "212";
inline constexpr auto Add_magnet_Reward = "213";
inline constexpr auto Add_add_shelf_Reward = "214";
inline constexpr auto Add_multiply_income_Reward = "215";

inline constexpr auto Gameplay_Home_Interstitial_300 = "300";
inline constexpr auto Nextlevel_Interstitial_301 = "301";
inline constexpr auto Gameplay_Replay_Interstitial_302 = "302";
inline constexpr auto Lose_Replay_Interstitial_303 = "303";
inline constexpr auto Lose_Home_Interstitial_304 = "304";
inline constexpr auto OutLife_Home_Interstitial_305 = "305";
inline constexpr auto Home_Gameplay_Interstitial_306 = "306";
inline constexpr auto Afk_Gameplay_Interstitial_307 = "307";
inline constexpr auto Splash_Interstitial = "308";

// App-open placements have their own hundred, which leaves room for interstitials after 308.
inline constexpr auto Splash_AppOpen = "401";
inline constexpr auto Game_Resume_AppOpen = "402";

}  // namespace shelfwise::PlacementIDs
