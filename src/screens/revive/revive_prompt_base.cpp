/*
 * Holds what both revive prompts share: choosing the prompt, keeping the attempt, giving up and
 * retrying. Giving up only marks the choice and closes; the lose screen follows from `OnHidden`,
 * so an override of that method has to call this one.
 */
#include "screens/revive/revive_prompt_base.h"

#include "board/controller/game_session_data.h"
#include "playerdata/lives/user_life_ticket.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/offers/popup_out_of_life_controller.h"
#include "screens/results/result_lose_controller.h"
#include "screens/revive/revive_objective_prompt_controller.h"
#include "screens/revive/revive_prompt_controller.h"
#include "screens/stage_tracking.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

void RevivePromptBase::ShowRevivePrompt(std::shared_ptr<GameSessionData> attempt) {
  using enum GameSessionData::LoseReasonType;
  switch (attempt->LoseReason) {
    case NotSet:
    case NoPossibleMove:
      return Manager::Add(RevivePromptController::REVIVEPROMPT_SCENE_NAME, attempt);
    case OutOfTime:
    case OutOfMove:
      return Manager::Add(ReviveObjectivePromptController::REVIVEOBJECTIVEPROMPT_SCENE_NAME, attempt);
  }
}

void RevivePromptBase::OnActive(const std::any& data) {
  // The pointer form of `any_cast` gives null for data of another type instead of throwing. Such
  // data, or an empty pointer, is replaced by a fresh attempt, so `_sessionData` is not null
  // afterwards.
  const auto* attempt = std::any_cast<std::shared_ptr<GameSessionData>>(&data);
  _sessionData = attempt && *attempt ? *attempt : std::make_shared<GameSessionData>(1);
}

void RevivePromptBase::OnHidden() {
  if (_giveUp) Manager::Add(ResultLoseController::RESULTLOSE_SCENE_NAME, _sessionData);
}

void RevivePromptBase::OnGiveUpButton() {
  _giveUp = true;
  UserLifeTicket::UseTicket(1);
  Manager::Close(this);
}

void RevivePromptBase::OnRetry() {
  // Checked before a life is taken: without one, the offer opens and the stage is not reloaded.
  if (UserLifeTicket::OutOfLife()) return PopupOutOfLifeController::ShowBeforeStage();
  UserLifeTicket::UseTicket(1);
  GameSortController::LoadStage(_sessionData->StageID);
}

void RevivePromptBase::LogTap(std::string_view name) const { LogAttemptEvent(name, _sessionData->StageID); }

}  // namespace shelfwise
