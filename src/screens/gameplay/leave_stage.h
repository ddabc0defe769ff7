/// The way from a stage to the home screen.
#pragma once

#include <memory>
#include <optional>

#include "ads/mediation/ad_placement.h"

namespace shelfwise {

struct GameSessionData;

/// Tells the home screen which attempt has just ended. It spends no life.
void LeaveStageForHome(std::shared_ptr<GameSessionData> attempt, std::optional<AdPlacement::Type> placement);

}  // namespace shelfwise
