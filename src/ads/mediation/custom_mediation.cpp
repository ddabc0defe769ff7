/*
 * Sorts placements into ad formats by searching one fixed list per format, and gives the networks
 * their text names. `MAXAdID` picks a placement's ad unit by these answers, so a new placement
 * needs an entry here before it has a unit. It takes the first format that matches, so a placement
 * belongs in one list only.
 */
#include "ads/mediation/custom_mediation.h"

#include <algorithm>
#include <array>
#include <span>

namespace shelfwise::CustomMediation {
namespace {

using namespace AdPlacement;

constexpr Type bannerPlacements[] = {Banner, Banner_Common};
constexpr Type rewardedPlacements[] = {
    Reward,
    BonusCoin_Rewarded_201,
    Revive_Rewarded_202,
    MoreLife_Rewarded_203,
    GetPowerUp_Rewarded_204,
    UnlockSkin_Rewarded_205,
    Revive_AddTime_Rewarded_206,
    Revive_AddMove_Rewarded_207,
    Unlock_Shelf_Rewarded_208,
    DoubleDaily_Rewarded_209,
    Add_match_wand_Reward,
    Add_shuffle_Reward,
    Add_clone_swap_Reward,
    Add_magnet_Reward,
    Add_add_shelf_Reward,
    Add_multiply_income_Reward,
};
constexpr Type interstitialPlacements[] = {
    Interstitial,
    Splash_Interstitial,
    Afk_Gameplay_Interstitial_307,
    Gameplay_Home_Interstitial_300,
    Gameplay_Replay_Interstitial_302,
    Lose_Replay_Interstitial_303,
    Lose_Home_Interstitial_304,
    OutLife_Home_Interstitial_305,
    Home_Gameplay_Interstitial_306,
    Nextlevel_Interstitial_301,
};
// C++ has no built-in array of zero elements, hence `std::array`. `Holds` finds nothing in it and
// answers false for every placement.
constexpr std::array<Type, 0> rewardedInterstitialPlacements{};
constexpr Type appOpenPlacements[] = {App_Open_Ad, Game_Resume_AppOpen, Splash_AppOpen};

bool Holds(std::span<const Type> list, Type placement) {
  return std::find(list.begin(), list.end(), placement) != list.end();
}

}  // namespace

std::string ToString(AD_NETWORK network) {
  switch (network) {
    case AD_NETWORK::None:
      return "None";
    case AD_NETWORK::FAN:
      return "FAN";
    case AD_NETWORK::GoogleAdmob:
      return "GoogleAdmob";
    case AD_NETWORK::IronSource:
      return "IronSource";
    case AD_NETWORK::AppLovinMAX:
      return "AppLovinMAX";
  }
  // Reached only by a number without an enumerator: 1 gives "1". The switch has no default, so a
  // compiler can warn when a new enumerator is left out.
  return std::to_string(static_cast<int>(network));
}

bool IsBannerPlacement(Type placement) { return Holds(bannerPlacements, placement); }
bool IsInterstitialPlacement(Type placement) { return Holds(interstitialPlacements, placement); }
bool IsRewardedPlacement(Type placement) { return Holds(rewardedPlacements, placement); }
bool IsRewardedInterstitialPlacement(Type placement) { return Holds(rewardedInterstitialPlacements, placement); }
bool IsAppOpenPlacement(Type placement) { return Holds(appOpenPlacements, placement); }

}  // namespace shelfwise::CustomMediation
