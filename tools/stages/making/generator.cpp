#include "tools/stages/making/generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "tools/stages/making/dealer.h"
#include "tools/stages/making/goods_catalogue.h"
#include "tools/stages/play/solver.h"
#include "tools/stages/play/trial.h"
#include "tools/stages/review/board_checks.h"
#include "tools/stages/review/limits.h"

namespace shelfwise::stages {
namespace {

constexpr int kMostCandidates = 150;
constexpr int kMostDealsPerCandidate = 300;

// A few plays weed out most candidates, and only the rest are measured properly. Margins are in points of win rate.
constexpr int kQuickPlays = 12;
constexpr int kQuickMargin = 13;
constexpr int kFullPlays = 200;
constexpr int kFullMargin = 4;
// A wide board nearly always shows a set, so it may stay easy however it is dealt. Each of the tightest deals that
// proves too easy raises the aim by this much.
constexpr int kConcession = 1;

constexpr int kTightnessAboveLossPercent = 30;  // The first guess.
constexpr int kMissPerTightnessStep = 2;

// A limit is this share of what the simulated player typically needs, and easier stages get up to the bonus on top.
constexpr int kLimitPercent = 115;
constexpr int kEasyLimitBonusPercent = 25;
constexpr int kClockStep = 10;

constexpr int kStagesPerMappedStage = 2;
constexpr int kExtraSetMaps = 2;

/// Answers none when this tightness hardly ever gives a sound board.
std::optional<Stage> DealSoundBoard(const Recipe& recipe, int tightness, Dice& dice) {
  for (int i = 0; i < kMostDealsPerCandidate; ++i) {
    Stage stage = Deal(recipe, tightness, dice);
    if (CheckBoard(stage).empty()) return stage;
  }
  return std::nullopt;
}

void SetLimits(Stage& stage, const Recipe& recipe, int typicalMoves, int solutionMoves) {
  const int percent = kLimitPercent + kEasyLimitBonusPercent * recipe.winPercent / 100;
  const int moves = typicalMoves * percent / 100;
  if (recipe.ideas & kMoveLimit) stage.moveLimit = std::max(moves, FairMoveLimit(solutionMoves));
  if (recipe.ideas & kClock) {
    const int seconds = std::max(SecondsFor(stage, moves), FairSeconds(stage, solutionMoves));
    stage.seconds = (seconds + kClockStep - 1) / kClockStep * kClockStep;
  }
}

/// Sets the stage's limits, and answers by how many points its win rate lies above the recipe's.
int MeasureMiss(Stage& stage, const Recipe& recipe, Dice& dice) {
  const int quickMiss = Trial(stage, kQuickPlays, dice.Next()).WinPercent(stage) - recipe.winPercent;
  if (std::abs(quickMiss) > kQuickMargin) return quickMiss;
  const auto solution = Solve(stage);
  if (!solution) return -recipe.winPercent;
  const Trial trial(stage, kFullPlays, dice.Next());
  SetLimits(stage, recipe, trial.TypicalMoves(), static_cast<int>(solution->size()));
  if (stage.moveLimit == 0 && stage.seconds == 0) return trial.WinPercent(stage) - recipe.winPercent;
  // Limits drawn from these plays suit them better than others: fresh plays judge them.
  return Trial(stage, kFullPlays, dice.Next()).WinPercent(stage) - recipe.winPercent;
}

void AddSetMaps(Stage& stage, Dice& dice) {
  std::vector<std::string> ids;
  for (const auto& [id, tally] : TallyIds(stage)) {
    if (!IsKeyId(id)) ids.push_back(id);
  }
  stage.setMaps.push_back(ids);
  for (int i = 0; i < kExtraSetMaps; ++i) stage.setMaps.push_back(PickGoods(static_cast<int>(ids.size()), dice));
}

}  // namespace

Stage GenerateStage(int number) {
  Recipe recipe = RecipeFor(number);
  Dice dice(Dice::Mix(number));
  int tightness = 100 - recipe.winPercent + kTightnessAboveLossPercent;
  for (int i = 0; i < kMostCandidates; ++i) {
    std::optional<Stage> stage = DealSoundBoard(recipe, tightness, dice);
    const int miss = stage ? MeasureMiss(*stage, recipe, dice) : -recipe.winPercent;
    if (std::abs(miss) <= kFullMargin) {
      if (number % kStagesPerMappedStage == 0) AddSetMaps(*stage, dice);
      return *stage;
    }
    if (miss > 0 && tightness == kTightest) recipe.winPercent += kConcession;
    tightness = std::clamp(tightness + miss / kMissPerTightnessStep, 0, kTightest);
  }
  throw std::runtime_error(fmt::format("No deal fits the recipe of stage {} (last tightness {})", number, tightness));
}

}  // namespace shelfwise::stages
