/*
 * Takes the player home with the ended attempt in the home screen's context. QuitStage settles the
 * life first and then leaves by the same way.
 */
#include "screens/gameplay/leave_stage.h"

#include "ads/facade/ads_utils.h"
#include "board/controller/game_sort_manager.h"
#include "playerdata/lives/user_life_ticket.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/home/home_controller.h"

namespace shelfwise {

void LeaveStageForHome(std::shared_ptr<GameSessionData> attempt, std::optional<AdPlacement::Type> placement) {
  const HomeController::Context context{GameSortController::GAMESORT_SCENE_NAME, std::move(attempt)};
  AdsUtils::LoadSceneWithInterAd(HomeController::HOME_SCENE_NAME, context, placement);
}

void QuitStage(std::shared_ptr<GameSessionData> attempt, AdPlacement::Type placement) {
  GameSortManager* board = GameSortManager::Instance();
  // Abandon both ends the attempt and tells whether it costs a life, so it is called once and
  // before leaving. Without a board the life is spent outright.
  if (!board || board->Abandon()) UserLifeTicket::UseTicket(1);
  LeaveStageForHome(std::move(attempt), placement);
}

}  // namespace shelfwise
