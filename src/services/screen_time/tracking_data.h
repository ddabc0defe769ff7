/// The vocabulary of the paid-advertisement and screen-time events, and the number of each tracked screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shelfwise {

enum class TrackingConst {
  paid_ad_interstitial,
  paid_ad_native,
  paid_ad_banner,
  paid_ad_open_ads,
  paid_ad_rewarded,
  end_screen_X,
  end_screen_Main,
  end_screen_Home,
  end_screen_Gameplay,
  end_screen_Shop,
  end_screen_Skin,
  in_background,
};

class TrackingData {
 public:
  static std::string Value(TrackingConst constant);
  /// The screen's number as text, or the scene's own name when it has none.
  static std::string GetSceneTrackingName(std::string_view scene);
  /// None, with a warning, for a screen that is not tracked.
  static std::optional<std::string> GetSceneEndEventName(std::string_view scene);
};

}  // namespace shelfwise
