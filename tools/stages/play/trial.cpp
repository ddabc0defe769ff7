/*
 * Plays a stage many times with the casual simulated player and keeps just the sorted lengths of
 * the won plays, so that other limits can be tried without playing again.
 */
#include "tools/stages/play/trial.h"

#include <algorithm>

#include "tools/stages/play/simulated_player.h"

namespace shelfwise::stages {
namespace {

constexpr int kTenthsPerMove = 25;
constexpr int kTenthsPerMoveWithBelts = 60;

}  // namespace

// Rounds down to whole seconds: 7 moves without belts take 175 tenths, which gives 17.
int SecondsFor(const Stage& stage, int moves) {
  return moves * (stage.belts.empty() ? kTenthsPerMove : kTenthsPerMoveWithBelts) / 10;
}

Trial::Trial(const Stage& stage, int plays, uint64_t seed) : plays(plays) {
  const BoardModel opening(stage);
  Dice dice(Dice::Mix(seed));
  for (int i = 0; i < plays; ++i) {
    const Attempt attempt = PlayOut(opening, Care::Casual, dice);
    if (attempt.won) clearingMoves.push_back(static_cast<int>(attempt.moves.size()));
  }
  std::ranges::sort(clearingMoves);
}

// A limit of 0 means no limit. Lost plays still count in the divisor, so `plays` must not be 0.
int Trial::WinPercent(const Stage& stage) const {
  const auto wins = std::ranges::count_if(clearingMoves, [&](int moves) {
    const bool inMoves = stage.moveLimit == 0 || moves <= stage.moveLimit;
    const bool inTime = stage.seconds == 0 || SecondsFor(stage, moves) < stage.seconds;
    return inMoves && inTime;
  });
  return static_cast<int>(wins) * 100 / plays;
}

int Trial::TypicalMoves() const { return clearingMoves.empty() ? 0 : clearingMoves[clearingMoves.size() / 2]; }

}  // namespace shelfwise::stages
