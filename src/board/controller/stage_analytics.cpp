/*
 * Turns an attempt's record into analytics events and sends them through `FirebaseManager`. The
 * popup and shelf events carry the stage id and one detail of their own. A win or a loss goes out
 * twice: under a name formatted with the stage id, carrying the attempt's figures, and under a
 * common name with the stage id alone. The record is only read, so what it holds at the call is
 * what gets reported.
 */
#include "board/controller/stage_analytics.h"

#include "board/controller/game_session_data.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "services/analytics/tracking_parameter.h"
#include "services/session/app_session.h"

namespace shelfwise {

namespace {

AnalyticsParameter StageId(const GameSessionData& attempt) {
  return {TrackingParameter::stage_id, std::to_string(attempt.StageID)};
}

// Shared by wins and losses, so a figure added here reaches both.
AnalyticsParameters StageParameters(const GameSessionData& attempt) {
  AnalyticsParameters parameters{{TrackingParameter::play_time_sec, attempt.TimePlayedSec},
                                 {TrackingParameter::move, attempt.MoveCount},
                                 {TrackingParameter::revive, attempt.ReviveCount},
                                 {TrackingParameter::highest_combo, attempt.HighestCombo},
                                 {TrackingParameter::coin_earn, attempt.MoneyAcquired}};
  // One parameter for each powerup id in the map; an empty map adds none.
  for (const auto& [id, uses] : attempt.PowerupsUseCount) {
    parameters.push_back({fmt::format(TrackingParameter::powerupX_used, id), uses});
  }
  return parameters;
}

}  // namespace

void LogBoosterPopupShown(const GameSessionData& attempt) {
  FirebaseManager::LogEvent(TrackingName::PopBooster_Show,
                            {StageId(attempt), {TrackingParameter::session_number, AppSession::GetSessionNumber()}});
}

void LogShelfUnlocked(const GameSessionData& attempt, bool usedReward) {
  FirebaseManager::LogEvent(TrackingName::Gameplay_UnlockShelf,
                            {StageId(attempt), {TrackingParameter::used_reward, usedReward ? "True" : "False"}});
}

void LogStageWon(const GameSessionData& attempt, std::optional<int> defeatsBeforeFirstWin) {
  AnalyticsParameters parameters = StageParameters(attempt);
  // No defeats give 1.0, three give 1 / 4.0 = 0.25. The 1.0 keeps the division from truncating to
  // 0.
  if (defeatsBeforeFirstWin) {
    parameters.push_back({TrackingParameter::first_win_rate, 1 / (*defeatsBeforeFirstWin + 1.0)});
  }
  FirebaseManager::LogEvent(fmt::format(TrackingName::Gameplay_Win_Stage_X, attempt.StageID), parameters);
  FirebaseManager::LogEvent(TrackingName::Gameplay_Win, {StageId(attempt)});
}

void LogStageLost(const GameSessionData& attempt) {
  FirebaseManager::LogEvent(fmt::format(TrackingName::Gameplay_Lose_Stage_X, attempt.StageID),
                            StageParameters(attempt));
  FirebaseManager::LogEvent(TrackingName::Gameplay_Lose, {StageId(attempt)});
}

}  // namespace shelfwise
