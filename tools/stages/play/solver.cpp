#include "tools/stages/play/solver.h"

#include "tools/stages/play/simulated_player.h"

namespace shelfwise::stages {
namespace {

constexpr uint64_t kSeed = 1;
constexpr int kMostTries = 300;
constexpr int kTriesToShorten = 4;
/// How often a line that has not won yet is dropped whole, in case its mistake came early.
constexpr int kFreshStartPercent = 50;

/// Takes back the moves of `line` from a random point, and plays on from there.
Attempt Vary(BoardModel board, const Attempt& line, Dice& dice) {
  const int kept = !line.won && dice.Chance(kFreshStartPercent) ? 0 : dice.Below(line.moves.size());
  for (int i = 0; i < kept; ++i) board.Play(line.moves[i]);
  Attempt varied = PlayOut(board, Care::Careful, dice);
  varied.moves.insert(varied.moves.begin(), line.moves.begin(), line.moves.begin() + kept);
  return varied;
}

bool IsBetter(const Attempt& one, const Attempt& other) {
  return one.score != other.score ? one.score > other.score : one.moves.size() < other.moves.size();
}

}  // namespace

std::optional<std::vector<Move>> Solve(const Stage& stage) {
  const BoardModel opening(stage);
  Dice dice(kSeed);
  Attempt best = PlayOut(opening, Care::Careful, dice);
  const auto tryAgain = [&] {
    Attempt varied = Vary(opening, best, dice);
    if (IsBetter(varied, best)) best = std::move(varied);
  };
  for (int i = 0; i < kMostTries && !best.won; ++i) tryAgain();
  if (!best.won) return std::nullopt;
  for (int i = 0; i < kTriesToShorten; ++i) tryAgain();
  return best.moves;
}

}  // namespace shelfwise::stages
