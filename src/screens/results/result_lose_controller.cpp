/*
 * Names the lost stage, plays the sound and sends the player back into the stage or home. OnActive
 * stores the attempt that all the other steps read, so it must come before them.
 */
#include "screens/results/result_lose_controller.h"

#include <fmt/core.h>

#include "board/controller/game_session_data.h"
#include "engine/interface/text.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/gameplay/leave_stage.h"
#include "screens/stage_tracking.h"
#include "services/analytics/tracking_name.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

void ResultLoseController::OnActive(const std::any& data) {
  const auto* attempt = std::any_cast<std::shared_ptr<GameSessionData>>(&data);
  // Data of another type and an empty pointer both end in a new attempt made with 1, so the later
  // methods have a session to read.
  _sessionData = attempt && *attempt ? *attempt : std::make_shared<GameSessionData>(1);
  stageText->SetText(fmt::format("Level {} failed", _sessionData->StageID));
}

void ResultLoseController::OnShown() {
  AudioManager::Instance().PlaySfx("lose");
  LogAttemptEvent(TrackingName::PopLose_Show, _sessionData->StageID);
}

void ResultLoseController::Retry() {
  GameSortController::CheckLifeAndLoadStage(AdPlacement::Lose_Replay_Interstitial_303, _sessionData->StageID);
  LogAttemptEvent(TrackingName::PopLose_Btn_TryAgain_Tap, _sessionData->StageID);
}

void ResultLoseController::GoHome() {
  LeaveStageForHome(_sessionData, AdPlacement::Lose_Home_Interstitial_304);
  LogAttemptEvent(TrackingName::PopLose_Btn_Home_Tap, _sessionData->StageID);
}

}  // namespace shelfwise
