/*
 * Checks a stage before anything is built from it, and counts its goods. The checks go from the
 * whole to the parts: no shelves at all, then numbers out of range, then the shelves in order. The
 * first fault ends the search, and its text is put together from the shelf's index, counted from
 * 0, and the phrase that `FindShelfFault` returns.
 */
#include "board/setup/stage_fault.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/game_const.h"
#include "content/stage/stage_data.h"

namespace shelfwise {

namespace {

/// Far beyond any stage, and far within what the board's arithmetic and its counters can hold.
constexpr float kLargestNumber = 100'000;

bool HasAbsurdNumber(const StageData& stage) {
  // The reciprocal catches a zoom too close to zero: 0.000001 is small itself, but its reciprocal
  // of 1,000,000 is over the limit.
  std::vector<Vec2> numbers{Vec2(stage.CameraZoom(), 1 / stage.CameraZoom())};
  for (const StageObjective& objective : stage.objectives) numbers.emplace_back(objective.floatValue);
  for (const ShelfData& shelf : stage.shelfData) {
    numbers.insert(numbers.end(), {shelf.positionGrid, Vec2(shelf.shelfLock.lockAmount, shelf._webAmount)});
  }
  for (const ConveyorShelfData& belt : stage._conveyorData) {
    numbers.insert(numbers.end(), {belt._positionGrid, belt._scrollSpeed});
  }
  // Compares magnitudes, so -200,000 is refused just as 200,000 is, while exactly 100,000 passes.
  const auto isAbsurd = [](Vec2 pair) { return std::max(std::abs(pair.x), std::abs(pair.y)) > kLargestNumber; };
  return std::any_of(numbers.begin(), numbers.end(), isAbsurd);
}

std::optional<std::string> FindShelfFault(const StageData& stage, std::size_t index) {
  const ShelfData& shelf = stage.shelfData[index];
  const auto carriesIt = [&](const ConveyorShelfData& belt) { return belt._id == shelf._conveyorId; };
  if (shelf.HasConveyor() && std::none_of(stage._conveyorData.begin(), stage._conveyorData.end(), carriesIt)) {
    return fmt::format("rides on conveyor {}, which the stage does not have", shelf._conveyorId);
  }

  const int capacity = GameConst::GetRowCapacity(shelf.type);
  for (const RowData& row : shelf.rowsData) {
    // Empty entries take up room as well. A row shorter than the capacity is fine.
    if (std::ssize(row.items) > capacity) {
      return fmt::format("has a row of {} entries, but room for {}", row.items.size(), capacity);
    }
  }

  // Looks back at earlier shelves, so a clashing pair is reported at the later one. Shelves
  // without a web may share a position.
  for (std::size_t earlier = 0; shelf._webAmount > 0 && earlier < index; ++earlier) {
    const ShelfData& other = stage.shelfData[earlier];
    if (other._webAmount > 0 && other.positionGrid == shelf.positionGrid) {
      return fmt::format("has a web on the same grid position as shelf {}", earlier);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindStageFault(const StageData& stage) {
  if (stage.shelfData.empty()) return fmt::format("{} cannot be played: it has no shelves", stage.name);
  if (HasAbsurdNumber(stage)) {
    return fmt::format("{} cannot be played: it has a number beyond {}", stage.name, kLargestNumber);
  }
  for (std::size_t index = 0; index < stage.shelfData.size(); ++index) {
    if (const auto fault = FindShelfFault(stage, index)) {
      return fmt::format("{} cannot be played: shelf {} {}", stage.name, index, *fault);
    }
  }
  return std::nullopt;
}

int CountGoodsToWin(const StageData& stage) {
  int count = 0;
  for (const ShelfData& shelf : stage.shelfData) {
    for (const RowData& row : shelf.rowsData) {
      for (const MatchableItemData& entry : row.items) {
        // A row of one good, one empty entry and one key adds 1.
        if (!entry.IsEmpty() && !GameConst::IsKeyItem(entry.id)) ++count;
      }
    }
  }
  return count;
}

}  // namespace shelfwise
