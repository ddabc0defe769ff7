/*
 * Runs the prompt for an attempt that ran out of time or moves. `OnActive` picks the texts and the
 * ad placement by the reason of the loss; a granted advertisement or giving up sets a flag and
 * closes the prompt, and `OnHidden` acts on that flag.
 */
#include "screens/revive/revive_objective_prompt_controller.h"

#include "ads/facade/ads_utils.h"
#include "board/controller/game_session_data.h"
#include "engine/interface/text.h"
#include "screens/stage_tracking.h"
#include "services/analytics/tracking_name.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

void ReviveObjectivePromptController::OnActive(const std::any& data) {
  RevivePromptBase::OnActive(data);
  if (_sessionData->LoseReason == GameSessionData::LoseReasonType::OutOfTime) {
    // The member starts with the placement for moves, so only a loss by time has to change it.
    adPlacement = AdPlacement::Revive_AddTime_Rewarded_206;
    timeObjectiveGroup->SetActive(true);
    titleText->SetText("Time's up!");
  } else if (_sessionData->LoseReason == GameSessionData::LoseReasonType::OutOfMove) {
    moveObjectiveGroup->SetActive(true);
    titleText->SetText("Out of moves!");
  }
  LogPopupEvent(TrackingName::PopReviveSpecial_Show, *this);
}

void ReviveObjectivePromptController::OnReviveButton() {
  AdsUtils::ShowReward(adPlacement, {this, &ReviveObjectivePromptController::OnAdEnded});
  LogTap(TrackingName::Gameplay_Revive2_Watchads_Tap);
}

void ReviveObjectivePromptController::OnAdEnded(bool granted) {
  // Without the reward the prompt stays open, and the player can choose again.
  if (!granted) return;
  _revive = true;
  Manager::Close(this);
  LogPopupEvent(TrackingName::PopX_WatchAds_Done, *this);
}

void ReviveObjectivePromptController::OnGiveUpButton() {
  RevivePromptBase::OnGiveUpButton();
  LogTap(TrackingName::Gameplay_Revive2_GiveUp_Tap);
}

void ReviveObjectivePromptController::OnHidden() {
  RevivePromptBase::OnHidden();
  // Revives only once the prompt is gone. Giving up takes precedence: the base class has then
  // opened the lose screen.
  if (!_giveUp && _revive) GameEvent::TriggerRevive();
}

}  // namespace shelfwise
