/*
 * Shows a quest's progress and pays its reward. Setup binds the row to a quest and its stored
 * progress; UpdateDisplay then redraws from them and raises the signals by which the scene
 * switches the buttons. A derived row can count differently by replacing UpdateProgress.
 */
#include "screens/quests/quest_display_item.h"

#include <fmt/core.h>

#include "content/asset_load_wrapper.h"
#include "content/quests/quest_data.h"
#include "engine/interface/slider.h"
#include "engine/interface/text.h"
#include "engine/preferences.h"
#include "playerdata/quests/user_quest.h"
#include "screens/rewards/payouts.h"
#include "widgets/popups/item_receive_toast.h"

namespace shelfwise {

using State = QuestProgress::State;

void QuestDisplayItem::Setup(const QuestData& data) {
  Follow(data);
  descriptionText->SetText(data.Description);
  ShowPayout(*rewardThumbnail, data.GetFirstReward());
  UpdateDisplay();
}

void QuestDisplayItem::Follow(const QuestData& data) {
  quest = &data;
  progress = UserQuest::GetQuestProgress(data.Id);
}

QuestProgress& QuestDisplayItem::MyQuestProgress() const { return *progress; }

void QuestDisplayItem::UpdateDisplay() {
  // Progress goes first: an override may complete the quest here, and the checks below must see
  // the new state.
  UpdateProgress();
  if (progress->QuestState == State::Done) onCompleted.Raise();
  if (progress->QuestState == State::GivingReward) onRewardPending.Raise();
}

void QuestDisplayItem::UpdateProgress() {
  const int current = progress->GetTaskProgress(quest->GetFirstTaskTypeId()).CurrentValue;
  const int target = quest->GetFirstTask().TargetValue;
  // A finished quest shows its full target, such as 3/3, whatever its counter says.
  ShowProgress(progress->IsCompletedOrGivingReward() ? target : current, target);
}

void QuestDisplayItem::ShowProgress(int current, int target) {
  progressText->SetText(fmt::format("{0}/{1}", current, target));
  // 2 of 5 fills the bar to 0.4, and a target of 0 fills it whole instead of dividing by zero.
  progressBar->SetValue(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1);
}

void QuestDisplayItem::ReceiveReward() {
  if (progress->QuestState != State::GivingReward) return;
  {
    // Keeps the payout and its mark in one commit, so that neither is stored without the other.
    const PreferenceBatch rewardAndMark;
    OpenItemReceived(GrantPayouts(quest->RewardPayouts));
    UserQuest::OnQuestRewardGiven(quest->Id);
  }
  OnRewardReceived.Raise();
  UpdateCountersAfterGrant();
}

void QuestDisplayItem::ShowItemToast(const RewardPayoutData& payout) {
  auto& toast = toastTemplate.Instantiate<ItemReceiveToast>(toastAnchor.Get());
  toast.Setup(AssetLoadWrapper::LoadItemIcon(payout.Subtype), payout.Quantity);
}

void QuestDisplayItem::DebugDoTask() { UserQuest::AddQuestTaskProgress(quest->Id); }

}  // namespace shelfwise
