/// The popup on which the day's login reward is claimed.
#pragma once

#include "engine/clock.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class DayRewardDisplayItem;
class Text;
struct DailyLoginRewardData;

/// The circle advances by one day with each claim, never by the calendar: a missed day skips no reward.
class DailyRewardController : public Controller {
 public:
  static constexpr char DAILYREWARD_SCENE_NAME[] = "DailyReward";

  Ref<Text> countdownText;
  /// In the order of `rewardData`'s days. Both are empty when the asset is missing.
  std::vector<Ref<DayRewardDisplayItem>> dayItems;
  const DailyLoginRewardData* rewardData = nullptr;
  Ref<SceneObject> claimButton;
  Ref<SceneObject> doubleClaimButton;
  /// Shown while there is nothing to claim.
  std::vector<Ref<SceneObject>> noRewardObjects;

  /// Opens the popup when the reward can be claimed, and answers whether it can.
  static bool CheckShowDailyReward();
  static void ShowDailyReward();

  std::string SceneName() const override { return DAILYREWARD_SCENE_NAME; }

  /// Does nothing when today's reward has been claimed.
  void GetDailyReward(bool doubled);
  /// Claims twice the reward after a rewarded advertisement.
  void GetDoubleReward();

 protected:
  void Start() override;
  void Update() override;

 private:
  void RestartCountdown();
  void RefreshTimer();
  void ToggleButtonClaimReward(bool canClaim);

  int currentDay = 0;
  shelfwise::Ticks countdown{0};
  float secondTimer = 0;
};

}  // namespace shelfwise
