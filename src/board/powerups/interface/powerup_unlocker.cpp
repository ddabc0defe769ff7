/*
 * Looks up which powerups a stage unlocks, locks their buttons and queues a dialog for each. The
 * dialogs form a chain: the OK of one records it as seen and opens the next, and an empty queue
 * lowers the shield and calls back.
 */
#include "board/powerups/interface/powerup_unlocker.h"

#include "board/powerups/interface/powerup_use_button.h"
#include "board/powerups/powerup_manager.h"
#include "content/powerup_data.h"
#include "engine/interface/rect_transform.h"
#include "engine/scene_object.h"
#include "playerdata/inventory/items_id.h"
#include "tutorials/steps/tutorial_data.h"
#include "tutorials/steps/tutorial_manager.h"

namespace shelfwise {
namespace {

struct Unlock {
  int stage;
  const char* powerupId;
};

// The stage has to match exactly, and dialogs follow the order of this table: stage 4 shows the
// shuffle and then the clone swap, while stage 5 shows none.
constexpr Unlock kSchedule[] = {
    {2, ItemsId::PU_MatchWand}, {4, ItemsId::PU_Shuffle},     {4, ItemsId::PU_CloneSwap},
    {6, ItemsId::PU_Magnet},    {8, ItemsId::PU_TimeBooster}, {10, ItemsId::PU_MultiplyIncome},
};

/// The record that says whether the powerup's dialog has been seen.
TutorialData GetTutorialData(const std::string& powerupId) { return {.id = powerupId + "Unlock", .saveOnDone = true}; }

}  // namespace

bool PowerupUnlocker::CheckUnlockPowerup(int stageID, Callback<> onUnlockCompleted) {
  _onUnlockCompleted = std::move(onUnlockCompleted);
  for (const auto& [stage, powerupId] : kSchedule) {
    if (stage != stageID || TutorialManager::HasSeenTutorial(GetTutorialData(powerupId))) continue;
    PowerupUseButton* button = PowerupManager::Instance()->GetPowerupUseButton(powerupId);
    if (!button) continue;  // The stage goes without it, and the dialog waits for a stage that has it.
    // Locked so that the dialog can open it when the icon lands; -1 leaves the level text alone.
    button->ToggleLock(true, -1);
    _unlockPowerupContextsQueue.push_back(CreatePowerupUnlockContext(*button));
  }
  // Read before the first dialog is taken off the queue. With a single dialog the queue is empty
  // afterwards, and the answer would be false.
  const bool hasDialogs = !_unlockPowerupContextsQueue.empty();
  shield->SetActive(hasDialogs);
  // With nothing queued this closes at once, so the callback has already run when false is
  // returned.
  CheckShowNextPowerupUnlock();
  return hasDialogs;
}

DialogUnlockPowerup::Context PowerupUnlocker::CreatePowerupUnlockContext(const PowerupUseButton& button) {
  const PowerupData& powerup = button.Data();
  // The id is copied because the callback runs long after this call. The dialog counts as seen
  // only on OK, so one that was never confirmed is shown again.
  const auto onOk = [this, id = powerup.ID] {
    TutorialManager::CompleteTutorial(GetTutorialData(id));
    CheckShowNextPowerupUnlock();
  };
  return {.ItemReceiveData = {{{.ItemId = powerup.ID, .Amount = 1}}},
          .PopupData = {PopupType::OK, "Unlock", powerup.description, Callback<>(this, onOk)},
          .DestinationPowerup = button.Object().Get<RectTransform>()};
}

void PowerupUnlocker::CheckShowNextPowerupUnlock() {
  if (_unlockPowerupContextsQueue.empty()) return Close();
  dialogTemplate.Instantiate<DialogUnlockPowerup>(&Object()).Setup(std::move(_unlockPowerupContextsQueue.front()));
  _unlockPowerupContextsQueue.pop_front();
}

// The shield goes down first, so that it does not block whatever the callback starts.
void PowerupUnlocker::Close() {
  shield->SetActive(false);
  _onUnlockCompleted();
}

}  // namespace shelfwise
