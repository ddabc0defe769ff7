/// Draws the difficulty curve.
#pragma once

#include <span>
#include <string>

namespace shelfwise::stages {

/// An SVG picture of the simulated player's win rates, which run from stage 1.
std::string DrawDifficultyChart(std::span<const int> winPercents);

}  // namespace shelfwise::stages
