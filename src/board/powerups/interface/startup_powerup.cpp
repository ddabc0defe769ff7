/*
 * Runs the popup from its appearance to the start of the stage. Confirming hides the card, and
 * when that animation ends the chosen powerups are used in turn; the start event follows the last
 * of them.
 */
#include "board/powerups/interface/startup_powerup.h"

#include <fmt/format.h>

#include "board/controller/game_sort_manager.h"
#include "board/events/game_event.h"
#include "board/powerups/interface/startup_powerup_toggle.h"
#include "board/powerups/powerup_manager.h"
#include "content/powerup_data.h"
#include "engine/scene_object.h"
#include "playerdata/quests/user_quest.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "services/analytics/tracking_parameter.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

void StartupPowerup::Show() {
  Object().SetActive(true);
  AudioManager::Instance().PlaySfx("popup_open");
  dimming->Show();
  anim->Show({this, &StartupPowerup::OnShowAnimCompleted});
}

void StartupPowerup::OnShowAnimCompleted() {
  // Set before the callbacks run, so that one which calls `CheckShowAnimComplete` again is
  // answered at once instead of joining a list that has already been emptied.
  _showAnimCompleted = true;
  for (const Callback<>& callback : std::exchange(_onShowAnimCompleted, {})) callback();
}

void StartupPowerup::CheckShowAnimComplete(Callback<> callback) {
  if (_showAnimCompleted) return callback();
  _onShowAnimCompleted.push_back(std::move(callback));
}

void StartupPowerup::Confirm() {
  // The exchange yields the old value: false on the first call, which goes on, and true on later
  // ones, which return.
  if (std::exchange(closing, true)) return;
  dimming->Hide();
  anim->Hide({this, [this] { UseBoostersAndStart(); }});
}

Task<> StartupPowerup::UseBoostersAndStart() {
  AnalyticsParameters parameters;
  parameters.push_back(
      {TrackingParameter::stage_id, std::to_string(GameSortManager::Instance()->SessionData()->StageID)});
  for (const Ref<StartupPowerupToggle>& toggle : powerupToggles) {
    if (!toggle->IsOn()) continue;
    const PowerupData& powerup = toggle->Data();
    const Task<bool> use = PowerupManager::Instance()->UsePowerup(powerup.ID);
    // Each use finishes before the next begins, so powerups that change the board do not overlap.
    const bool acted = co_await use;
    // A powerup that did not act is neither logged nor counted for quests.
    if (!acted) continue;
    parameters.push_back({fmt::format(TrackingParameter::powerupX_used, powerup.ID), 1});
    powerup.OnUsed(UserQuest::DoTask);
  }
  // Comes after all the uses; with nothing chosen it follows directly, and the log holds just the
  // stage.
  GameEvent::Trigger(GameEvent::Type::Start);
  FirebaseManager::LogEvent(TrackingName::Gameplay_BoosterPop_Play, parameters);
  Object().SetActive(false);
}

}  // namespace shelfwise
