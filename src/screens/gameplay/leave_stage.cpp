#include "screens/gameplay/leave_stage.h"

#include "ads/facade/ads_utils.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/home/home_controller.h"

namespace shelfwise {

void LeaveStageForHome(std::shared_ptr<GameSessionData> attempt, std::optional<AdPlacement::Type> placement) {
  const HomeController::Context context{GameSortController::GAMESORT_SCENE_NAME, std::move(attempt)};
  AdsUtils::LoadSceneWithInterAd(HomeController::HOME_SCENE_NAME, context, placement);
}

}  // namespace shelfwise
