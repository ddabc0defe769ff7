/*
 * Judges stages singly, as a series and by their win rates. A single stage must pass the board
 * rules before the solver tries it, and the solution's length then decides whether its limits are
 * fair. Win rates are measured by simulated plays and judged apart from the stages, against a
 * floor for each stage and a falling mean from block to block. Series and rates carry no numbering
 * of their own here: position 0 has to be stage 1.
 */
#include "tools/stages/review/checker.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/stages/model/ideas.h"
#include "tools/stages/play/solver.h"
#include "tools/stages/play/trial.h"
#include "tools/stages/review/limits.h"

namespace shelfwise::stages {
namespace {

constexpr int kMeasuredPlays = 200;
constexpr int kNearlyAlwaysPercent = 95;
constexpr int kEasyPercent = 80;

// A limit of 0 is not checked. For a solution of 10 moves, the move limit must be at least 13, and
// the time limit at least 25 s, or 80 s with belts.
Faults CheckSolution(const Stage& stage) {
  const auto solution = Solve(stage);
  if (!solution) return {"the solver finds no win"};
  const int moves = static_cast<int>(solution->size());
  Faults faults;
  if (stage.moveLimit > 0 && stage.moveLimit < FairMoveLimit(moves)) {
    faults.push_back(fmt::format("a limit of {} moves is unfair for a solution of {}", stage.moveLimit, moves));
  }
  if (stage.seconds > 0 && stage.seconds < FairSeconds(stage, moves)) {
    faults.push_back(fmt::format("{} s are unfair for a solution of {} moves", stage.seconds, moves));
  }
  return faults;
}

// Compares just the shelves' places, in any order; what the shelves hold does not matter.
bool SameShape(const Stage& one, const Stage& other) {
  return std::ranges::is_permutation(one.shelves, other.shelves, {}, &ShelfPlan::grid, &ShelfPlan::grid);
}

// Ideas are bits of a mask. The first stage with the idea must be the one listed and must have no
// other idea, so a series that ends before that stage is faulted as well. The test for `end()` has
// to come before `first` is read.
void CheckIntroduction(const Introduction& introduction, std::span<const Stage> stages, Faults& faults) {
  const auto first =
      std::ranges::find_if(stages, [&](const Stage& stage) { return IdeasOf(stage) & introduction.idea; });
  if (first == stages.end() || first->number != introduction.stage || IdeasOf(*first) != introduction.idea) {
    faults.push_back(
        fmt::format("{} should come first, and alone, in stage {}", introduction.name, introduction.stage));
  }
}

/// The lowest win rate allowed for a stage, given that of the stage before.
int WinPercentFloor(int number, int previousPercent) {
  // The first rule that fits wins: a hand-made stage needs 95% even after a hard one. Later on, a
  // stage won 49% of the time calls for 80% in the next, while one won 50% does not.
  if (number <= kHandMadeStages) return kNearlyAlwaysPercent;
  if (previousPercent < kHardBelowPercent || IntroductionAt(number)) return kEasyPercent;
  return kLowestWinPercent;
}

std::string Stages(const Block& block) {
  return fmt::format("stages {} to {}", block.first, block.first + kBlockLength - 1);
}

void CheckRise(std::span<const Block> blocks, Faults& faults) {
  for (size_t i = 1; i < blocks.size(); ++i) {
    const Block& before = blocks[i - 1];
    const Block& block = blocks[i];
    // Harder means a lower percentage, so an equal mean is a fault too.
    if (block.meanPercent >= before.meanPercent) {
      faults.push_back(fmt::format("{} are won {:.1f}% of the time on average, no less than {} ({:.1f}%)",
                                   Stages(block), block.meanPercent, Stages(before), before.meanPercent));
    }
    if (block.hardMeanPercent >= before.hardMeanPercent) {
      faults.push_back(
          fmt::format("the hard stages of {} are won {:.1f}% of the time, no less than those of {} ({:.1f}%)",
                      Stages(block), block.hardMeanPercent, Stages(before), before.hardMeanPercent));
    }
  }
}

}  // namespace

Faults CheckStage(const Stage& stage) {
  Faults faults = CheckBoard(stage);
  // The solver sees only a board without faults, so unfair limits stay unreported until the board
  // is mended.
  if (faults.empty()) faults = CheckSolution(stage);
  for (std::string& fault : faults) fault = fmt::format("stage {}: {}", stage.number, fault);
  return faults;
}

Faults CheckSeries(std::span<const Stage> stages) {
  Faults faults;
  for (const Introduction& introduction : kIntroductions) CheckIntroduction(introduction, stages, faults);
  for (size_t i = 1; i < stages.size(); ++i) {
    // Stage numbers run one ahead of indexes, so `i` is the number of `stages[i - 1]`.
    if (SameShape(stages[i - 1], stages[i])) faults.push_back(fmt::format("stages {} and {} have one shape", i, i + 1));
  }
  const auto mapped = std::ranges::count_if(stages, [](const Stage& stage) { return !stage.setMaps.empty(); });
  // Multiplies rather than divides, to avoid rounding: of 10 stages, 3 with maps are too few (9 <
  // 10) and 4 are enough.
  if (mapped * 3 < std::ssize(stages)) faults.push_back("fewer than a third of the stages have item-set maps");
  return faults;
}

std::vector<Block> SumUpBlocks(std::span<const int> winPercents) {
  std::vector<Block> blocks;
  // Rates after the last whole block are dropped: 25 rates give two blocks.
  for (size_t start = 0; start + kBlockLength <= winPercents.size(); start += kBlockLength) {
    Block block{.first = static_cast<int>(start) + 1};
    int sum = 0;
    int hardSum = 0;
    int hardCount = 0;
    for (int number = block.first; number < block.first + kBlockLength; ++number) {
      const int percent = winPercents[number - 1];
      sum += percent;
      if (IsHardStage(number)) {
        hardSum += percent;
        ++hardCount;
      }
      if (IsBreather(number)) block.mostBreatherPercent = std::max(block.mostBreatherPercent, percent);
    }
    block.meanPercent = static_cast<double>(sum) / kBlockLength;
    // Ten stages in a row hold two multiples of five, such as 15 and 20 in the block from 11, so
    // `hardCount` is not 0. A change to either length must keep a hard stage in each block.
    block.hardMeanPercent = static_cast<double>(hardSum) / hardCount;
    blocks.push_back(block);
  }
  return blocks;
}

// The stage's number is the seed, so nothing passed to the trial varies between runs on an
// unchanged stage.
int MeasureWinPercent(const Stage& stage) { return Trial(stage, kMeasuredPlays, stage.number).WinPercent(stage); }

Faults CheckDifficulty(std::span<const int> winPercents) {
  Faults faults;
  int number = 0;
  // Starts at 100 so that stage 1 does not count as following a hard stage.
  int previous = 100;
  for (int percent : winPercents) {
    const int floor = WinPercentFloor(++number, previous);
    if (percent < floor)
      faults.push_back(fmt::format("stage {}: won {}% of the time, not {}%", number, percent, floor));
    previous = percent;
  }
  CheckRise(SumUpBlocks(winPercents), faults);
  // Starts at stage 31, itself a breather, and does nothing for a shorter series. A rate of
  // exactly 95% still passes.
  for (number = kLastCertainBreather + 1; number <= std::ssize(winPercents); ++number) {
    const int percent = winPercents[number - 1];
    if (IsBreather(number) && percent > kMostBreatherPercent) {
      faults.push_back(
          fmt::format("stage {}: a breather won {}% of the time, above {}%", number, percent, kMostBreatherPercent));
    }
  }
  return faults;
}

}  // namespace shelfwise::stages
