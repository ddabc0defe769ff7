/*
 * Shows the circle of login rewards, counts down to the next one and pays the one that is due.
 * `RefreshTimer` derives `currentDay` from the number of rewards received; `Start` marks the days
 * by it and `GetDailyReward` pays by it. `Update` renews the countdown once a second, so a popup
 * left open offers the reward when its time comes.
 */
#include "screens/rewards/daily_reward_controller.h"

#include <fmt/core.h>

#include "ads/facade/ads_utils.h"
#include "content/quests/daily_login_reward_data.h"
#include "engine/interface/text.h"
#include "engine/preferences.h"
#include "playerdata/quests/user_quest.h"
#include "screens/home/home_controller.h"
#include "screens/rewards/day_reward_display_item.h"
#include "screens/rewards/payouts.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

bool DailyRewardController::CheckShowDailyReward() {
  const bool canGet = UserQuest::CanGetDailyReward();
  if (canGet) ShowDailyReward();
  return canGet;
}

void DailyRewardController::ShowDailyReward() { Manager::Add(DAILYREWARD_SCENE_NAME); }

void DailyRewardController::Start() {
  // Comes first because it sets `currentDay`. If that is 2, days 0 and 1 are marked received, day
  // 2 is unlocked and the later ones stay as `Setup` left them.
  RestartCountdown();
  for (int day = 0; day < std::ssize(dayItems); ++day) {
    dayItems[day]->Setup(rewardData->DaysData[day]);
    if (day < currentDay) dayItems[day]->SetReceived();
    if (day == currentDay) dayItems[day]->SetUnlocked();
  }
}

void DailyRewardController::Update() {
  secondTimer += Clock::Delta();
  if (secondTimer < 1) return;
  // Keeps the remainder, so that late frames do not add up: 1.02 becomes 0.02.
  secondTimer -= 1;
  // Asks the wall clock, which also runs while the game is in the background.
  countdown = UserQuest::GetNextDailyRewardTime() - Clock::Now();
  RefreshTimer();
}

void DailyRewardController::GetDailyReward(bool doubled) {
  // Asked again at the moment of payment, since a second tap or the end of an advertisement may
  // come after the reward was claimed.
  if (!rewardData || !UserQuest::CanGetDailyReward()) return;
  // The login counts only while the reward waits, so this is the day's last chance.
  if (auto* home = dynamic_cast<HomeController*>(Manager::MainController())) home->CheckInAfterMidnight();

  std::vector<ItemStack> stacks;
  {
    // Holds the payment and its mark in one batch. `currentDay` still names the day being paid, as
    // it is not refreshed until `RestartCountdown`.
    const PreferenceBatch rewardAndMark;
    stacks = GrantPayouts(rewardData->DaysData[currentDay].RewardPayouts, doubled);
    UserQuest::OnLoginRewardPaid();
  }
  UpdateCountersAfterGrant();
  RestartCountdown();

  Manager::Close(this);
  OpenItemReceived(std::move(stacks));
}

void DailyRewardController::GetDoubleReward() {
  const auto onAnswer = [this](bool rewarded) {
    if (rewarded) GetDailyReward(true);
  };
  AdsUtils::ShowReward(AdPlacement::DoubleDaily_Rewarded_209, {this, onAnswer});
}

void DailyRewardController::RestartCountdown() {
  ToggleButtonClaimReward(UserQuest::CanGetDailyReward());
  countdown = UserQuest::GetNextDailyRewardTime() - Clock::Now();
  RefreshTimer();
}

void DailyRewardController::RefreshTimer() {
  // A negative count is treated as none, and the remainder starts the circle anew: in a circle of
  // 7 days, 9 rewards received would give day 2. The result indexes `dayItems` and `DaysData`, so
  // both need `daysPerCircle` entries.
  currentDay = std::max(UserQuest::Instance().Data().LoginRewardReceived, 0) % DailyLoginRewardData::daysPerCircle;
  if (countdown.count() > 0) {
    // Hours do not wrap at 24, and fractions of a second are dropped: 3 hours, 5 minutes and 9.7
    // seconds read "03 : 05 : 09".
    const std::chrono::hh_mm_ss left(countdown);
    countdownText->SetText(
        fmt::format("{:02} : {:02} : {:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
    return;
  }

  countdownText->SetText("Claim Gift");
  if (!rewardData || !UserQuest::CanGetDailyReward()) return;
  dayItems[currentDay]->ToggleGetButton(true);
  ToggleButtonClaimReward(true);
}

void DailyRewardController::ToggleButtonClaimReward(bool canClaim) {
  claimButton->SetActive(canClaim);
  doubleClaimButton->SetActive(canClaim);
  for (const auto& object : noRewardObjects) object->SetActive(!canClaim);
}

}  // namespace shelfwise
