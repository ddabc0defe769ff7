#include "tools/stages/play/simulated_player.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "tools/stages/play/judgement.h"

namespace shelfwise::stages {
namespace {

constexpr int kSlipPercent = 4;
/// Added at random to each judgement, so that moves of about the same worth are all played.
constexpr int kWhim = 24;
/// The moves that get a second look when none improves the board.
constexpr size_t kSecondLooks = 3;
/// The player gives up after this many moves in a row with nothing to show.
constexpr int kPatience = 24;

struct Option {
  Move move;
  int value;
};

BoardModel After(BoardModel board, const Move& move) {
  board.Play(move);
  return board;
}

/// Grows with everything that cannot be undone: sets cleared, rows brought forward and keys used.
int Progress(const BoardModel& board) {
  int progress = board.Score();
  for (const auto& shelf : board.Shelves()) progress += shelf.nextRow - shelf.lock;
  return progress;
}

/// One decision. `visited` holds the boards since the last progress, to which the player does not go back.
class Turn {
 public:
  Turn(const BoardModel& board, const std::vector<uint64_t>& visited, Dice& dice)
      : board(board.Visible()), visited(visited), idleMoves(static_cast<int>(visited.size()) - 1), dice(dice) {}

  std::optional<Move> Choose(Care care) {
    const std::vector<Move> moves = board.Moves();
    if (moves.empty()) return std::nullopt;
    if (care == Care::Casual && dice.Chance(kSlipPercent)) return moves[dice.Below(moves.size())];

    std::vector<Option> best = Shortlist(moves);
    if (best.empty()) return std::nullopt;
    if (best.front().value >= Judge(board, idleMoves) + kWhim) return best.front().move;
    for (Option& option : best) option.value = SecondLook(option);
    return std::ranges::max(best, {}, &Option::value).move;
  }

 private:
  bool IsNew(const BoardModel& next) const { return std::ranges::find(visited, next.Fingerprint()) == visited.end(); }

  /// The few best moves, best first.
  std::vector<Option> Shortlist(const std::vector<Move>& moves) {
    std::vector<Option> best;
    for (const Move& move : moves) {
      const BoardModel next = After(board, move);
      const int value = Judge(next, idleMoves) + dice.Below(kWhim);
      if ((best.size() == kSecondLooks && value <= best.back().value) || !IsNew(next)) continue;
      best.insert(std::ranges::upper_bound(best, value, std::greater{}, &Option::value), {move, value});
      if (best.size() > kSecondLooks) best.pop_back();
    }
    return best;
  }

  /// The worth of the best board that a second move reaches.
  int SecondLook(const Option& option) const {
    const BoardModel next = After(board, option.move);
    if (next.OutOfPossibleMoves() || next.Won()) return option.value;
    int best = INT_MIN;
    for (const Move& move : next.Moves()) {
      const BoardModel second = After(next, move);
      const int value = Judge(second, idleMoves);
      if (value > best && IsNew(second)) best = value;
    }
    return best;
  }

  const BoardModel board;
  const std::vector<uint64_t>& visited;
  const int idleMoves;
  Dice& dice;
};

}  // namespace

Attempt PlayOut(BoardModel board, Care care, Dice& dice) {
  Attempt attempt;
  std::vector<uint64_t> visited;
  while (!board.Won() && !board.OutOfPossibleMoves() && visited.size() < kPatience) {
    visited.push_back(board.Fingerprint());
    const std::optional<Move> move = Turn(board, visited, dice).Choose(care);
    if (!move) break;
    const int before = Progress(board);
    board.Play(*move);
    attempt.moves.push_back(*move);
    if (Progress(board) > before) visited.clear();
  }
  attempt.won = board.Won();
  attempt.score = board.Score();
  return attempt;
}

}  // namespace shelfwise::stages
