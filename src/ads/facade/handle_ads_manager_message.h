/// The game's side of the in-house manager's hooks: the overlay, the error popup and the count of watched
/// advertisements.
#pragma once

#include <string>

#include "ads/mediation/reward_result.h"
#include "engine/component.h"
#include "toolkit/loading/loading_anywhere.h"

namespace shelfwise {

/// What it registers stays for the run, though the component goes with the start-up scene.
class HandleAdsManagerMessage : public Component {
 public:
  static constexpr auto LoadingScreenPath = LoadingAnywhere::kAdPath;
  static constexpr auto fbParamMessage = "message";

  /// Sends "AdsError_" and the placement's name to analytics.
  static void LogError(const std::string& message, const std::string& placementName);
  static void ShowError(const RewardResult& result, const std::string& placementName);
  static void OnToggleLoading(bool active);

 protected:
  void Start() override;
};

}  // namespace shelfwise
