/*
 * Tallies where each id lies on the board, then runs separate checks over that tally, the shelves
 * and the belts. The tally is built once, before the checks, and they read it without changing it.
 * Each check adds its sentences to one shared list and none stops the others, so a single mistake
 * may be reported more than once, and a check must cope with a board that another one has faulted.
 */
#include "tools/stages/review/board_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/stages/making/goods_catalogue.h"

namespace shelfwise::stages {
namespace {

using Tallies = std::map<std::string, IdTally>;

constexpr int kCloneUnlockStage = 4;
constexpr int kMostGoods = 132;
constexpr int kMostDispenserRows = 10;
// How far from the middle of the board a standing shelf may be: four columns and six rows.
constexpr GridPoint kFarthest{1.5, 2.5};

bool IsEmpty(const Entry& entry) { return entry.id.empty(); }

// Goods must come in whole sets, while keys of one id must stay below a set, or they would clear
// like goods. Keys are matched with locks by their sum alone: locks of 2 and 1 need 3 keys, spread
// over at least two ids.
void CheckCounts(const Stage& stage, const Tallies& tallies, Faults& faults) {
  int keys = 0;
  for (const auto& [id, tally] : tallies) {
    if (IsKeyId(id)) keys += tally.total;
    if (IsKeyId(id) && tally.total >= kSetSize)
      faults.push_back(fmt::format("{} keys {} could clear", tally.total, id));
    if (!IsKeyId(id) && tally.total % kSetSize != 0) faults.push_back(fmt::format("{} is no multiple of three", id));
  }
  int lockSteps = 0;
  for (const ShelfPlan& shelf : stage.shelves) lockSteps += shelf.lock;
  if (keys != lockSteps) faults.push_back(fmt::format("{} keys for {} lock steps", keys, lockSteps));
  if (stage.GoodsCount() > kMostGoods) faults.push_back("too many goods");
}

void CheckRows(const ShelfPlan& shelf, int index, Faults& faults) {
  const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("shelf {} {}", index, what)); };
  if (shelf.rows.empty()) fault("has no front row");
  if (shelf.IsDispenser() && shelf.rows.size() > kMostDispenserRows) fault("holds too much for a dispenser");
  for (const auto& row : shelf.rows) {
    // This runs just for entries of the row, so `front()` is not taken from a row without entries.
    const auto likeFirst = [&](const Entry& entry) { return entry.id == row.front().id; };
    // The length comes first, so that a row of the wrong length gets this one fault and is not
    // judged by its contents.
    if (std::ssize(row) != shelf.Slots()) {
      fault("has a row of the wrong length");
    } else if (std::ranges::all_of(row, IsEmpty)) {
      // Compares addresses, not contents, which is why the loop takes rows by reference. An empty
      // last row is allowed, as nothing lies behind it.
      if (&row != &shelf.rows.back()) fault("has an empty row that hides goods");
    } else if (!shelf.IsDispenser() && std::ranges::all_of(row, likeFirst)) {
      // Free slots share the empty id too, but a row of them has already been caught by the branch
      // above.
      fault("has a ready set");
    }
  }
}

void CheckOpening(const Stage& stage, const Tallies& tallies, Faults& faults) {
  int room = 0;
  for (const ShelfPlan& shelf : stage.shelves) {
    // A shelf without rows must be skipped before `front()` is read; `CheckRows` reports it later.
    if (shelf.IsBlocked() || shelf.IsDispenser() || shelf.rows.empty()) continue;
    room += static_cast<int>(std::ranges::count_if(shelf.rows.front(), IsEmpty));
  }
  if (room < kSetSize) faults.push_back("fewer than three free slots at the start");

  int setsInReach = 0;
  int magnetIds = 0;
  for (const auto& [id, tally] : tallies) {
    // Divides for each id apart, since a set needs one id: 5 of one id make 1 set, but 2 each of
    // two ids make none.
    setsInReach += tally.inReach / kSetSize;
    // Adds 1 for an id with all its copies in the visible rows; a single hidden copy rules it out.
    magnetIds += !IsKeyId(id) && tally.visible == tally.total;
  }
  if (setsInReach == 0) faults.push_back("no set in reach at the start");
  if (stage.number >= kCloneUnlockStage && magnetIds < kMagnetIds) faults.push_back("too few ids for the magnet");
}

void CheckLooks(const std::vector<std::string>& ids, Faults& faults) {
  for (auto one = ids.begin(); one != ids.end(); ++one) {
    if (!IsKnownGoods(*one)) faults.push_back(*one + " is not in the catalogue");
    // Stops short of `one`, so each pair is compared once and no id with itself: 4 ids give 6
    // comparisons.
    for (auto other = ids.begin(); other != one; ++other) {
      if (*one == *other || LookAlike(*one, *other)) faults.push_back(fmt::format("{} looks like {}", *one, *other));
    }
  }
}

void CheckGoods(const Stage& stage, const Tallies& tallies, Faults& faults) {
  std::vector<std::string> ids;
  for (const auto& [id, tally] : tallies) {
    if (!IsKeyId(id)) ids.push_back(id);
  }
  CheckLooks(ids, faults);
  if (stage.setMaps.empty()) return;
  // Order does not matter in map 0, but it must hold exactly the ids on the board, keys left out.
  // Later maps bring ids of their own and need just the same number of them, known and distinct in
  // looks.
  if (!std::ranges::is_permutation(stage.setMaps.front(), ids)) faults.push_back("map 0 is not the stage's ids");
  for (size_t i = 1; i < stage.setMaps.size(); ++i) {
    if (stage.setMaps[i].size() != ids.size()) faults.push_back(fmt::format("map {} has the wrong length", i));
    CheckLooks(stage.setMaps[i], faults);
  }
}

// In grid columns: a shelf with `kRowSlots` slots is one column wide, so this gives 0.5.
double HalfWidth(const ShelfPlan& shelf) { return shelf.Slots() / (2.0 * kRowSlots); }

// Shelves that merely touch do not overlap: two of half width 0.5 placed 1 column apart give 1 <
// 1, which is false.
bool Overlap(const ShelfPlan& one, const ShelfPlan& other) {
  return std::abs(one.grid.x - other.grid.x) < HalfWidth(one) + HalfWidth(other) &&
         std::abs(one.grid.y - other.grid.y) < 1;
}

// A belt takes up its whole column or row, so only the distance across it counts. The 0.5 is half
// the width of a vertical belt.
bool InTheWay(const ShelfPlan& shelf, const Belt& belt) {
  if (belt.IsVertical()) return std::abs(shelf.grid.x - belt.grid.x) < HalfWidth(shelf) + 0.5;
  return std::abs(shelf.grid.y - belt.grid.y) < 1;
}

// Leaves out the shelf itself by address, so two shelves at the same place still collide. Shelves
// on a belt are passed over, as the belt's whole strip is tested instead.
bool Collides(const Stage& stage, const ShelfPlan& shelf) {
  const auto overlaps = [&](const ShelfPlan& other) {
    return &other != &shelf && other.belt == 0 && Overlap(shelf, other);
  };
  return std::ranges::any_of(stage.shelves, overlaps) ||
         std::ranges::any_of(stage.belts, [&](const Belt& belt) { return InTheWay(shelf, belt); });
}

void CheckPlace(const Stage& stage, int index, Faults& faults) {
  const ShelfPlan& shelf = stage.shelves[index];
  // A belt of 0 marks a standing shelf. A shelf on a belt needs exactly one belt with its id, and
  // its own grid place is not checked.
  if (shelf.belt != 0) {
    if (std::ranges::count(stage.belts, shelf.belt, &Belt::id) != 1)
      faults.push_back(fmt::format("shelf {} has no belt", index));
    return;
  }
  if (Collides(stage, shelf)) faults.push_back(fmt::format("shelf {} overlaps another or a belt", index));
  if (std::abs(shelf.grid.x) > kFarthest.x || std::abs(shelf.grid.y) > kFarthest.y) {
    faults.push_back(fmt::format("shelf {} is too far out", index));
  }
}

}  // namespace

Tallies TallyIds(const Stage& stage) {
  Tallies tallies;
  for (const ShelfPlan& shelf : stage.shelves) {
    for (int row = 0; row < std::ssize(shelf.rows); ++row) {
      for (const Entry& entry : shelf.rows[row]) {
        if (IsEmpty(entry)) continue;
        IdTally& tally = tallies[entry.id];
        ++tally.total;
        // Row 0 is the front. The comparisons add 0 or 1, so an entry in the front row of an open
        // shelf raises all three counts.
        tally.visible += row < kVisibleRows;
        tally.inReach += row == 0 && !shelf.IsBlocked();
      }
    }
  }
  return tallies;
}

Faults CheckBoard(const Stage& stage) {
  const Tallies tallies = TallyIds(stage);
  Faults faults;
  CheckCounts(stage, tallies, faults);
  CheckOpening(stage, tallies, faults);
  CheckGoods(stage, tallies, faults);
  for (int i = 0; i < std::ssize(stage.shelves); ++i) {
    CheckRows(stage.shelves[i], i, faults);
    CheckPlace(stage, i, faults);
  }
  const auto vertical = std::ranges::count_if(stage.belts, &Belt::IsVertical);
  // Belts that all run the same way pass; one vertical and one horizontal belt are enough for the
  // fault.
  if (vertical > 0 && vertical < std::ssize(stage.belts)) faults.push_back("belts cross");
  return faults;
}

}  // namespace shelfwise::stages
