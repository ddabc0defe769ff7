/*
 * Sends analytics events tagged with a stage and the session number. LogAttemptEvent is told the
 * stage by its caller, while LogPopupEvent reads the last played one from the stored progress at
 * the moment of the call.
 */
#include "screens/stage_tracking.h"

#include <fmt/core.h>

#include "playerdata/progress/user_stage_progress.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_parameter.h"
#include "services/session/app_session.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

void LogAttemptEvent(std::string_view name, int stageNumber, const AnalyticsParameters& more) {
  AnalyticsParameters parameters{{TrackingParameter::stage_id, std::to_string(stageNumber)},
                                 {TrackingParameter::session_number, AppSession::GetSessionNumber()}};
  // Nothing is merged: a key in `more` that repeats one of the two above ends up in the list
  // twice.
  parameters.insert(parameters.end(), more.begin(), more.end());
  FirebaseManager::LogEvent(name, parameters);
}

void LogPopupEvent(std::string_view nameFormat, const Controller& popup) {
  // The format is known only at run time, hence fmt::runtime; a malformed one throws here.
  FirebaseManager::LogEvent(fmt::format(fmt::runtime(nameFormat), popup.SceneName()),
                            {{TrackingParameter::stage_id, UserStageProgress::Instance().Data().lastPlayedStageID},
                             {TrackingParameter::session_number, AppSession::GetSessionNumber()}});
}

}  // namespace shelfwise
