/// The rules that the shipped stages keep, one by one and as a series.
#pragma once

#include <span>
#include <vector>

#include "tools/stages/review/board_checks.h"

namespace shelfwise::stages {

/// A sound board that the solver wins, within limits that are fair for its solution.
Faults CheckStage(const Stage& stage);

/// `stages` run from stage 1: ideas arrive one at a time, shapes vary and enough stages have item-set maps.
Faults CheckSeries(std::span<const Stage> stages);

/// Below this win rate a stage counts as hard.
inline constexpr int kHardBelowPercent = 50;
inline constexpr int kLowestWinPercent = 20;

/// Stages come in waves of five: a breather, three that tighten, and a hard one. Stage 1 opens the first wave.
inline constexpr int kWaveLength = 5;
inline constexpr int kBlockLength = 10;
/// Past this stage not even a breather may be won nearly every time.
inline constexpr int kLastCertainBreather = 30;
inline constexpr int kMostBreatherPercent = 95;

inline bool IsBreather(int number) { return number % kWaveLength == 1; }
inline bool IsHardStage(int number) { return number % kWaveLength == 0; }

/// The win rates of ten stages in a row, as the curve must rise by them.
struct Block {
  int first = 0;  ///< Its stages run from this one to `first + kBlockLength - 1`.
  double meanPercent = 0;
  double hardMeanPercent = 0;  ///< Of its two hard stages.
  int mostBreatherPercent = 0;
};

/// `winPercents` run from stage 1 and hold whole blocks.
std::vector<Block> SumUpBlocks(std::span<const int> winPercents);

/// The simulated player's win rate, from plays other than those by which the generator chose the stage.
int MeasureWinPercent(const Stage& stage);

/// `winPercents` run from stage 1: a gentle start, no wall, and an easy stage after each hard one and for each new
/// idea; each block harder than the one before, on average and at its hard stages, and no sure breathers late on.
Faults CheckDifficulty(std::span<const int> winPercents);

}  // namespace shelfwise::stages
