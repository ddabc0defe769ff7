/// The analytics events of an attempt at a stage.
#pragma once

#include <optional>

namespace shelfwise {

struct GameSessionData;

void LogBoosterPopupShown(const GameSessionData& attempt);
void LogShelfUnlocked(const GameSessionData& attempt, bool usedReward);
/// `defeatsBeforeFirstWin` is none for a stage that had been won before.
void LogStageWon(const GameSessionData& attempt, std::optional<int> defeatsBeforeFirstWin);
void LogStageLost(const GameSessionData& attempt);

}  // namespace shelfwise
