#include "tools/stages/play/judgement.h"

#include <algorithm>

namespace shelfwise::stages {
namespace {

using Kind = BoardModel::Kind;
using Shelf = BoardModel::Shelf;
using PerKind = std::array<uint8_t, BoardModel::kMaxKinds>;

// What has been achieved. Each outweighs the prospect that it uses up, so that the last step is always worth taking.
constexpr int kLost = -1'000'000;
constexpr int kClearedGoods = 400;
constexpr int kLockStep = 400;
constexpr int kRowBrought = 160;
constexpr int kRowBroughtPerIdleMove = 20;

// What is in prospect.
constexpr int kSetInFront = 220;
constexpr int kStepToNearestSet = 80;
constexpr int kStepToAnySet = 8;
constexpr int kKeyInReach = 120;
constexpr int kPair = 16;
constexpr int kStepToNewRow = 40;
constexpr int kPromisingRow = 120;
/// By the number of free slots in reach; more than these are worth nothing further.
constexpr std::array kRoom{-450, -280, -180, -80, -40, -20, 0};

/// More moves than any set in the front rows needs.
constexpr int kFarthestSet = 8;

/// The front rows that are open, or would be if a door moved.
struct Survey {
  PerKind open{};
  PerKind all{};
  int room = 0;
};

Survey SurveyFrontRows(const BoardModel& board) {
  Survey survey;
  for (const Shelf& shelf : board.Shelves()) {
    if (shelf.IsSealed()) continue;
    for (Kind kind : shelf.front) {
      ++survey.all[kind];
      survey.open[kind] += !shelf.door;
    }
    if (shelf.TakesGoods()) survey.room += shelf.FreeSlots();
  }
  survey.all[0] = 0;
  return survey;
}

/// Roughly the moves that gather a set on this shelf: strangers out, the missing ones in, doors aside.
int MovesToGather(const Shelf& shelf, Kind kind, const Survey& survey) {
  const int alike = shelf.CountOf(kind);
  const int inReach = survey.open[kind] + (shelf.door ? alike : 0);
  const int doors = shelf.door + std::max(0, kSetSize - inReach);
  return (shelf.Count() - alike) + (kSetSize - alike) + doors;
}

int JudgeSets(const BoardModel& board, const Survey& survey) {
  PerKind stepsMade{};
  int value = 0;
  int mostSteps = 0;
  for (const Shelf& shelf : board.Shelves()) {
    if (shelf.IsSealed() || shelf.dispenser) continue;
    for (Kind kind : shelf.front) {
      if (survey.all[kind] < kSetSize) continue;
      const int steps = kFarthestSet - MovesToGather(shelf, kind, survey);
      if (steps <= stepsMade[kind]) continue;
      value += (steps - stepsMade[kind]) * kStepToAnySet;
      stepsMade[kind] = static_cast<uint8_t>(steps);
      mostSteps = std::max(mostSteps, steps);
    }
  }
  for (int count : survey.all) value += count / kSetSize * kSetInFront;
  return value + mostSteps * kStepToNearestSet;
}

bool IsPromising(const BoardModel& board, const BoardModel::Row& row, const Survey& survey) {
  return std::ranges::any_of(row, [&](Kind kind) {
    if (kind == 0) return false;
    return board.IsKey(kind) || survey.all[kind] % kSetSize + std::ranges::count(row, kind) >= kSetSize;
  });
}

/// The best prospect of emptying a front row to get at the row behind it.
int JudgeDigging(const BoardModel& board, const Survey& survey) {
  int best = 0;
  for (const Shelf& shelf : board.Shelves()) {
    if (shelf.IsSealed() || !shelf.HasRowBehind()) continue;
    const int roomElsewhere = survey.room - (shelf.TakesGoods() ? shelf.FreeSlots() : 0);
    if (roomElsewhere < shelf.Count()) continue;
    // A dispenser is always one move from its next item, which must not hide the progress on other shelves.
    const int stepsMade = shelf.dispenser ? 0 : kRowSlots + 1 - shelf.Count() - shelf.door;
    const int value = stepsMade * kStepToNewRow;
    if (value + kPromisingRow <= best) continue;
    best = std::max(best, value + (IsPromising(board, board.RowBehind(shelf), survey) ? kPromisingRow : 0));
  }
  return best;
}

int JudgeShelf(const BoardModel& board, const Shelf& shelf, int rowWorth) {
  int value = shelf.nextRow * (shelf.dispenser ? rowWorth / kRowSlots : rowWorth) - shelf.lock * kLockStep;
  if (shelf.IsBlocked()) return value;
  const auto [left, middle, right] = shelf.front;
  if ((left != 0 && (left == middle || left == right)) || (middle != 0 && middle == right)) value += kPair;
  for (Kind kind : shelf.front) value += board.IsKey(kind) * kKeyInReach;
  return value;
}

}  // namespace

int Judge(const BoardModel& board, int idleMoves) {
  if (board.OutOfPossibleMoves()) return kLost;
  const Survey survey = SurveyFrontRows(board);
  int value = board.Score() * kClearedGoods + kRoom[std::min<size_t>(survey.room, kRoom.size() - 1)];
  const int rowWorth = kRowBrought + idleMoves * kRowBroughtPerIdleMove;
  for (const Shelf& shelf : board.Shelves()) value += JudgeShelf(board, shelf, rowWorth);
  return value + JudgeSets(board, survey) + JudgeDigging(board, survey);
}

}  // namespace shelfwise::stages
