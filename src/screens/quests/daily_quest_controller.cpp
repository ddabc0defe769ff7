/*
 * Runs the popup of the day's quests, from the reset check to the claim of the day's reward. Start
 * loads the set for the current day, makes one row for each quest and then redraws on every quest
 * update signal. Refresh lets the rows read their progress again and moves them by state. The
 * day's claim pays and stores first, then shows its toasts, and closes the popup a second later
 * through the day row's own signal.
 */
#include "screens/quests/daily_quest_controller.h"

#include <algorithm>

#include "content/asset_load_wrapper.h"
#include "content/quests/quest_data.h"
#include "content/shop/skin_data.h"
#include "engine/preferences.h"
#include "engine/tween.h"
#include "playerdata/quests/user_quest.h"
#include "playerdata/skins/user_skin_inventory.h"
#include "screens/home/home_controller.h"
#include "screens/quests/daily_quest_display_item.h"
#include "screens/rewards/payouts.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/popups/item_receive_toast.h"

namespace shelfwise {
namespace {

using State = QuestProgress::State;

constexpr std::chrono::minutes kDebugOverdue{10};
/// Between the toasts of a reward with several payouts, which would otherwise cover each other.
constexpr float kToastSpacing = 260;
/// How long the day reward's toasts play before the popup closes by itself.
constexpr float kToastSeconds = 1;

bool IsForSale(const SkinData* skin) {
  return skin->ClaimType == ClaimType::Money && !skin->IsDefaultSkin() &&
         !UserSkinInventory::IsUnlockSkin(skin->GetId());
}

void ShowToasts(const Template& toastTemplate, SceneObject* pivot, const std::vector<ItemStack>& stacks) {
  // Centres the toasts on the pivot: three stacks stand at -260, 0 and 260, two at -130 and 130,
  // and a single one at 0.
  float x = -kToastSpacing * (static_cast<float>(stacks.size()) - 1) / 2;
  for (const ItemStack& stack : stacks) {
    auto& toast = toastTemplate.Instantiate<ItemReceiveToast>(pivot);
    toast.Transform().SetAnchoredPosition({x, 0});
    toast.Setup(AssetLoadWrapper::LoadItemIcon(stack.ItemId), stack.Amount);
    x += kToastSpacing;
  }
}

}  // namespace

void DailyQuestController::Start() {
  // The reset check comes before the day is read and before a row takes hold of its progress, so
  // the rows are built on the state it leaves.
  UserQuest::CheckResetDailyQuest();
  _todayQuestData = AssetLoadWrapper::LoadDailyQuestData(UserQuest::GetCurrentDayInDailyCircle());
  // Without a set nothing is filled or subscribed, and ReceiveDayCompleteReward tests the same
  // pointer before it pays.
  if (!_todayQuestData) return;

  _totalDailyQuestDisplay->Setup(*_todayQuestData);
  _totalDailyQuestDisplay->OnRewardReceived.Subscribe(this, [this] {
    const std::vector<Controller*> stack = Manager::Stack();
    if (std::ranges::find(stack, this) != stack.end()) OnKeyBack();  // Unless the player has closed it meanwhile.
  });
  for (const QuestData* quest : _todayQuestData->Quests) {
    auto& row = rowTemplate.Instantiate<QuestDisplayItem>(_questDisplayGroup.Get());
    row.Setup(*quest);
    row.OnGoButtonClicked.Subscribe(this, &DailyQuestController::OnKeyBack);
    _createdQuestDisplays.emplace_back(row);
  }

  // The first Refresh runs before the subscription, so an update it causes, such as the day row
  // completing the set, does not call it again from within.
  Refresh();
  UserQuest::OnQuestUpdated().Subscribe(this, [this](const std::string&, QuestProgress&) { Refresh(); });
  CompleteBuySkinTasksWhenSoldOut();
}

void DailyQuestController::Refresh() {
  for (const auto& row : _createdQuestDisplays) row->UpdateDisplay();
  _totalDailyQuestDisplay->UpdateDisplay();

  const int last = static_cast<int>(_questDisplayGroup->Children().size()) - 1;
  // Waiting rows go to the front and claimed ones to the end. For A waiting, B claimed, C under
  // way and D waiting, the result is D, A, C, B: the later waiting row passes the earlier one.
  for (const auto& row : _createdQuestDisplays) {
    const State state = row->MyQuestProgress().QuestState;
    if (state == State::GivingReward) row->Object().SetSiblingIndex(0);
    if (state == State::Done) row->Object().SetSiblingIndex(last);
  }
}

/// A player who has bought every skin could never finish such a quest.
void DailyQuestController::CompleteBuySkinTasksWhenSoldOut() {
  for (const QuestData* quest : _todayQuestData->Quests) {
    QuestProgress& progress = UserQuest::GetQuestProgress(quest->Id);
    if (progress.IsCompletedOrGivingReward()) continue;
    for (const QuestTask& task : quest->Tasks) {
      if (task.TaskType != _buySkinTask) continue;
      // One skin still for sale means the task can be done by buying, and the answer holds for
      // every such task, so the whole method ends.
      if (std::ranges::any_of(AssetLoadWrapper::LoadAllShelfSkinData(), IsForSale)) return;
      progress.SetTaskProgress(task.TaskType->GetId(), task.TargetValue);
    }
  }
}

void DailyQuestController::ReceiveDayCompleteReward() {
  if (!_todayQuestData || _totalDailyQuestDisplay->MyQuestProgress().QuestState != State::GivingReward) return;
  {
    // The payout and the mark that it was given share one batch, so a kill between them can
    // neither lose the reward nor let it be claimed again.
    const PreferenceBatch rewardAndMark;
    ShowToasts(toastTemplate, _dayClaimRewardToastPivot.Get(), GrantPayouts(_todayQuestData->RewardPayouts));
    UserQuest::OnQuestRewardGiven(_todayQuestData->Id);
  }
  _onDayRewardClaimed.Raise();
  // The day row's claim is this one: the row tells of it once the toasts have played.
  tween::Delay(*this, kToastSeconds, {this, [this] { _totalDailyQuestDisplay->OnRewardReceived.Raise(); }})
      .SetRealTime();
}

void DailyQuestController::DebugGoToNextDay() {
  UserQuestData& record = UserQuest::Instance().Data();
  record.NextDailyRewardTime = Clock::Now() - kDebugOverdue;
  record.NextDailyQuestReset = record.NextDailyRewardTime;
  Manager::Load(HomeController::HOME_SCENE_NAME);
}

}  // namespace shelfwise
