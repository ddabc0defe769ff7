/// The no-move rule: whether the shelves are stuck, judged from a summary of their front rows. The game and the stage
/// tools each build the summary from their own board, so this needs nothing but the rule's constants.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <vector>

#include "content/game_const.h"

namespace shelfwise {

/// One shelf as the rule sees it: its front row once the board has come to rest, and what stands on the shelf.
struct FrontRowSummary {
  /// Each good as a number that stands for its id, 0 for an empty slot. A dispenser's good is the first.
  std::array<int, GameConst::ROW_CAPACITY> goods{};
  /// Takes no drop: its only free slot is the room it leaves behind.
  bool dispenser = false;
  bool locked = false;
  bool webbed = false;
  bool door = false;
  /// A key stands among the goods.
  bool key = false;
  /// A door dragged here would stay, were none standing here already.
  bool takesDoor = true;
};

namespace jam_rule {

/// A door taken from one shelf to another, or none when `from` is -1.
struct DoorMove {
  int from = -1;
  int to = -1;
};

/// Whether the board, with that door moved, leaves a move that can lead to a set. Only rows that a player can touch
/// and drop on count. Three free slots there are room enough to clear a row behind; one is enough while a dispenser
/// has a good to give; fewer than that help only where three alike stand in reach. A key in reach can always go to a
/// lock.
inline bool HasMove(std::span<const FrontRowSummary> rows, DoorMove doorMove) {
  const auto inReach = [&](int index) {
    const FrontRowSummary& row = rows[index];
    const bool door = index == doorMove.to || (row.door && index != doorMove.from);
    return !row.locked && !row.webbed && !door;
  };
  const auto isGood = [](int good) { return good != 0; };
  const bool lockStands = std::ranges::any_of(rows, &FrontRowSummary::locked);

  int freeSlots = 0;
  int spaceNeeded = GameConst::MATCHABLE_PER_SET;
  for (int index = 0; index < std::ssize(rows); ++index) {
    if (!inReach(index)) continue;
    const FrontRowSummary& row = rows[index];
    if (row.key && lockStands) return true;
    const int goods = static_cast<int>(std::ranges::count_if(row.goods, isGood));
    if (row.dispenser && goods > 0) spaceNeeded = 1;
    if (!row.dispenser) freeSlots += GameConst::ROW_CAPACITY - goods;
  }
  if (freeSlots == 0) return false;
  if (freeSlots >= spaceNeeded) return true;

  std::vector<int> goodsInReach;
  for (int index = 0; index < std::ssize(rows); ++index) {
    if (inReach(index)) std::ranges::copy_if(rows[index].goods, std::back_inserter(goodsInReach), isGood);
  }
  std::ranges::sort(goodsInReach);
  constexpr int kSet = GameConst::MATCHABLE_PER_SET;
  for (int first = 0; first + kSet <= std::ssize(goodsInReach); ++first) {
    if (goodsInReach[first] == goodsInReach[first + kSet - 1]) return true;
  }
  return false;
}

}  // namespace jam_rule

/// No move is left when none is left where the doors stand, nor after any one door is moved to another shelf that
/// takes it: moving a door is itself a move, and the next move judges the board again.
inline bool IsJammed(std::span<const FrontRowSummary> rows) {
  if (jam_rule::HasMove(rows, {})) return false;
  for (int from = 0; from < std::ssize(rows); ++from) {
    if (!rows[from].door) continue;
    for (int to = 0; to < std::ssize(rows); ++to) {
      if (rows[to].door || !rows[to].takesDoor) continue;
      if (jam_rule::HasMove(rows, {from, to})) return false;
    }
  }
  return true;
}

}  // namespace shelfwise
