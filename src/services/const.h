/// Names that the whole game shares.
#pragma once

namespace shelfwise {

struct Const {
  static constexpr char BUILD_VERSION_CODE[] = "1";
  static constexpr char PREF_OPEN_COUNT[] = "OPEN_COUNT";
  static constexpr char RMCF_SHOP_SKIN_REWARD_UNLOCK[] = "shop_skin_reward_unlock_number";
  static constexpr char LOADING_SCREEN_PATH[] = "LoadingScreen_ad";
};

}  // namespace shelfwise
