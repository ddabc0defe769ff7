/*
 * Ties the scene names of the gameplay screen and its popups to the functions that build them, so
 * that they can be opened by name.
 */
#include "screens/gameplay/stage_screens.h"

#include "engine/scene.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/gameplay/game_sort_scene.h"
#include "screens/gates/no_internet_popup_controller.h"
#include "screens/gates/policy_agreement_controller.h"
#include "screens/offers/popup_buy_powerup_controller.h"
#include "screens/offers/popup_out_of_life_controller.h"
#include "screens/results/result_lose_controller.h"
#include "screens/results/result_win_controller.h"
#include "screens/revive/revive_objective_prompt_controller.h"
#include "screens/revive/revive_prompt_controller.h"
#include "screens/settings/settings_controller.h"

namespace shelfwise {

// Has to run before one of these names is loaded or added. Nothing is built here, as only the
// builder functions are handed over. Each name is the constant of the controller that the scene
// belongs to, and callers such as GameSortController pass the same constant, so the two sides
// cannot drift apart. A new popup needs its own entry here besides its builder.
void RegisterStageScreens() {
  Scenes::Register(GameSortController::GAMESORT_SCENE_NAME, BuildGameSort);
  Scenes::Register(PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME, BuildPolicyAgreement);
  Scenes::Register(NoInternetPopupController::NOINTERNETPOPUP_SCENE_NAME, BuildNoInternetPopup);
  Scenes::Register(SettingsController::SETTINGS_SCENE_NAME, BuildSettings);
  Scenes::Register(PopupOutOfLifeController::POPUPOUTOFLIFE_SCENE_NAME, BuildPopupOutOfLife);
  Scenes::Register(PopupBuyPowerupController::POPUPBUYPOWERUP_SCENE_NAME, BuildPopupBuyPowerup);
  Scenes::Register(RevivePromptController::REVIVEPROMPT_SCENE_NAME, BuildRevivePrompt);
  Scenes::Register(ReviveObjectivePromptController::REVIVEOBJECTIVEPROMPT_SCENE_NAME, BuildReviveObjectivePrompt);
  Scenes::Register(ResultWinController::RESULTWIN_SCENE_NAME, BuildResultWin);
  Scenes::Register(ResultLoseController::RESULTLOSE_SCENE_NAME, BuildResultLose);
}

}  // namespace shelfwise
