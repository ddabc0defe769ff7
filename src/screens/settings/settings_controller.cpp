/*
 * Carries out the choice made on the pause menu once the menu is hidden. The buttons store an
 * action through CloseWith, which closes the popup; OnHidden then replays the stage or asks for
 * confirmation of the quit, and logs the tap. A quit is therefore logged when it is asked for, not
 * when the player confirms it.
 */
#include "screens/settings/settings_controller.h"

#include "board/controller/game_session_data.h"
#include "screens/gameplay/leave_stage.h"
#include "screens/popups/popup_quit_confirm_controller.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "services/analytics/tracking_parameter.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

void SettingsController::OnActive(const std::any& data) {
  // The pointer form of any_cast gives null for empty data or another type, and _data then stays
  // as it was.
  if (const auto* given = std::any_cast<Data>(&data)) _data = *given;
}

void SettingsController::CloseWith(ActionOnClose action) {
  _actionOnClose = action;
  Manager::Close(this);
}

void SettingsController::OnHidden() {
  if (_actionOnClose == ActionOnClose::Replay) {
    _data.OnReplay();
    LogTap(TrackingName::Gameplay_Setting_Restart_Tap);
  } else if (_actionOnClose == ActionOnClose::Quit) {
    ConfirmQuit();
    LogTap(TrackingName::Gameplay_Setting_Quit_Tap);
  }
}

void SettingsController::ConfirmQuit() const {
  // This popup is gone by the time the player answers.
  const auto quit = [attempt = _data.SessionData] { QuitStage(attempt, AdPlacement::Gameplay_Home_Interstitial_300); };
  Manager::Add(PopupQuitConfirmController::POPUPQUITCONFIRM_SCENE_NAME,
               PopupData(PopupType::YES_NO, "", {kNoOwner, quit}, nullptr));
}

void SettingsController::LogTap(std::string_view name) const {
  // Without a session there is no stage id to report, so nothing is logged.
  if (!_data.SessionData) return;
  FirebaseManager::LogEvent(name, TrackingParameter::stage_id, std::to_string(_data.SessionData->StageID));
}

}  // namespace shelfwise
