/*
 * Fills one day's cell with its payouts and moves it between locked, claimable and received.
 */
#include "screens/rewards/day_reward_display_item.h"

#include <fmt/core.h>

#include "content/quests/daily_login_reward_data.h"
#include "engine/interface/text.h"
#include "screens/rewards/payouts.h"

namespace shelfwise {

void DayRewardDisplayItem::Setup(const DayData& day) {
  // `at` throws when a day has more payouts than the cell has thumbnails; with fewer, the spare
  // thumbnails are left as they were.
  for (std::size_t i = 0; i < day.RewardPayouts.size(); ++i) ShowPayout(*thumbnails.at(i), day.RewardPayouts[i]);
  if (day.RewardPayouts.empty()) return;
  for (const auto& text : dayTexts) text->SetText(fmt::format("Day {0}", day.DayId));
}

void DayRewardDisplayItem::SetReceived() {
  for (const auto& mark : receivedMarks) mark->SetActive(true);
  ToggleLocked(false);
}

void DayRewardDisplayItem::ToggleGetButton(bool canGet) {
  claimable = canGet;
  ToggleLocked(false);
}

void DayRewardDisplayItem::ToggleLocked(bool locked) {
  if (lockCover) lockCover->SetActive(locked);
}

void DayRewardDisplayItem::OnClick() {
  if (!claimable || !onClick) return;
  onClick();
  // From here a further tap stops at the check above, until ToggleGetButton(true) arms the cell
  // again.
  claimable = false;
  SetReceived();
}

}  // namespace shelfwise
