/// The rules that the shipped stages keep, one by one and as a series.
#pragma once

#include <span>

#include "tools/stages/review/board_checks.h"

namespace shelfwise::stages {

/// A sound board that the solver wins, within limits that are fair for its solution.
Faults CheckStage(const Stage& stage);

/// `stages` run from stage 1: ideas arrive one at a time, shapes vary and enough stages have item-set maps.
Faults CheckSeries(std::span<const Stage> stages);

/// Below this win rate a stage counts as hard.
inline constexpr int kHardBelowPercent = 50;
inline constexpr int kLowestWinPercent = 20;

/// The simulated player's win rate, from plays other than those by which the generator chose the stage.
int MeasureWinPercent(const Stage& stage);

/// `winPercents` run from stage 1: a gentle start, no wall, and an easy stage after each hard one and for each new
/// idea.
Faults CheckDifficulty(std::span<const int> winPercents);

}  // namespace shelfwise::stages
