/// The way from a stage to the home screen.
#pragma once

#include <memory>
#include <optional>

#include "ads/mediation/ad_placement.h"

namespace shelfwise {

struct GameSessionData;

/// Tells the home screen which attempt has just ended. It spends no life.
void LeaveStageForHome(std::shared_ptr<GameSessionData> attempt, std::optional<AdPlacement::Type> placement);
/// Ends the attempt on the board for a quit that the player has confirmed, spends the life that leaving it costs, and
/// goes home: nothing of the attempt lands on the way.
void QuitStage(std::shared_ptr<GameSessionData> attempt, AdPlacement::Type placement);

}  // namespace shelfwise
