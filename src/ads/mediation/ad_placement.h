/// The catalogue of the places in the game where an advertisement is offered.
#pragma once

#include <string>

namespace shelfwise::AdPlacement {

/// A placement's number. Below 1000 the hundreds name its format, but only `CustomMediation`'s lists decide that.
class Type {
 public:
  constexpr Type(int number = 0) : number(number) {}
  constexpr operator int() const { return number; }
  /// The number in decimal: the placement's id in analytics and in the remote settings.
  std::string ToString() const { return std::to_string(number); }

 private:
  int number;
};

inline constexpr Type Banner_Common = 100;

inline constexpr Type BonusCoin_Rewarded_201 = 201;
inline constexpr Type Revive_Rewarded_202 = 202;
inline constexpr Type MoreLife_Rewarded_203 = 203;
inline constexpr Type GetPowerUp_Rewarded_204 = 204;
inline constexpr Type UnlockSkin_Rewarded_205 = 205;
inline constexpr Type Revive_AddTime_Rewarded_206 = 206;
inline constexpr Type Revive_AddMove_Rewarded_207 = 207;
inline constexpr Type Unlock_Shelf_Rewarded_208 = 208;
inline constexpr Type DoubleDaily_Rewarded_209 = 209;
inline constexpr Type Add_match_wand_Reward = 210;
inline constexpr Type Add_shuffle_Reward = 211;
inline constexpr Type Add_clone_swap_Reward = 212;
inline constexpr Type Add_magnet_Reward = 213;
inline constexpr Type Add_add_shelf_Reward = 214;
inline constexpr Type Add_multiply_income_Reward = 215;
/// Has no ad unit, so a request for it fails.
inline constexpr Type Add_time_booster_Reward = 216;

inline constexpr Type Gameplay_Home_Interstitial_300 = 300;
inline constexpr Type Nextlevel_Interstitial_301 = 301;
inline constexpr Type Gameplay_Replay_Interstitial_302 = 302;
inline constexpr Type Lose_Replay_Interstitial_303 = 303;
inline constexpr Type Lose_Home_Interstitial_304 = 304;
inline constexpr Type OutLife_Home_Interstitial_305 = 305;
inline constexpr Type Home_Gameplay_Interstitial_306 = 306;
inline constexpr Type Afk_Gameplay_Interstitial_307 = 307;
inline constexpr Type Splash_Interstitial = 308;

inline constexpr Type Splash_AppOpen = 401;
inline constexpr Type Game_Resume_AppOpen = 402;

// One for each format, for a request that belongs to no particular place.
inline constexpr Type Banner = 1001;
inline constexpr Type Interstitial = 1002;
inline constexpr Type Reward = 1003;
inline constexpr Type App_Open_Ad = 1005;

}  // namespace shelfwise::AdPlacement
