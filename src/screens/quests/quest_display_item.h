/// One row of the daily quest screen: a quest's progress, and the claim of its reward.
#pragma once

#include "engine/signal.h"
#include "engine/template.h"

namespace shelfwise {

class ItemReceivedThumbnail;
class QuestProgress;
class Slider;
class Text;
struct QuestData;
struct RewardPayoutData;

class QuestDisplayItem : public Component {
 public:
  Ref<Text> descriptionText;
  Ref<ItemReceivedThumbnail> rewardThumbnail;
  Ref<Slider> progressBar;
  Ref<Text> progressText;
  /// Raised at every update while the reward has been claimed, and while it waits.
  Signal<> onCompleted;
  Signal<> onRewardPending;
  /// Of an `ItemReceiveToast`.
  Template toastTemplate;
  Ref<SceneObject> toastAnchor;

  Signal<> OnGoButtonClicked;
  Signal<> OnRewardReceived;

  void Setup(const QuestData& data);
  void UpdateDisplay();
  QuestProgress& MyQuestProgress() const;

  /// Does nothing unless the reward waits.
  void ReceiveReward();
  void ShowItemToast(const RewardPayoutData& payout);
  void OnGoButton() { OnGoButtonClicked.Raise(); }
  void DebugDoTask();

 protected:
  void Follow(const QuestData& data);
  virtual void UpdateProgress();
  void ShowProgress(int current, int target);

 private:
  const QuestData* quest = nullptr;
  Ref<QuestProgress> progress;
};

}  // namespace shelfwise
