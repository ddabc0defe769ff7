/*
 * Measures the board by reducing shelves and belts to rectangles, kept apart as rows and as
 * vertical columns. The extent encloses both kinds. The place for an extra shelf is taken from the
 * rows alone and then moved sideways until it is clear of the columns.
 */
#include "board/look/board_extent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/board_geometry.h"
#include "board/look/belt_look.h"
#include "board/setup/conveyor_shelf.h"
#include "board/setup/conveyor_shelf_setup.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "engine/scene_object.h"

namespace shelfwise {
namespace {

using namespace board_geometry;

/// Enough of a belt's housings to show what they are.
constexpr Vec2 kHousingShown{0.06F, 0.2F};

/// What a board is made of, seen from the front.
struct Footprints {
  /// Standing shelves and horizontal belts.
  std::vector<Rect> rows;
  /// Vertical belts, whose housings go on without end.
  std::vector<Rect> columns;
};

Footprints FootprintsOf(const StageSetup& setup) {
  // In the stage viewer belts stand still and have no housings, so each of their shelves must show.
  const auto& belts = setup._conveyorShelfSetup->CreatedConveyors();
  // The first belt's mode stands for all of them. While belts run, their shelves are skipped below
  // and the belt's window counts instead.
  const bool beltsRun = belts.empty() || !belts.front()->_isEditMode;

  Footprints footprints;
  for (const Ref<Shelf>& shelf : setup.CreatedShelves()) {
    if (!shelf || (shelf->Data().HasConveyor() && beltsRun)) continue;
    const Vec2 center = Vec2(shelf->Object().Position()) + Vec2(0, kCellCenterY);
    const float width = shelf->Type() == ShelfData::ShelfType::Single ? kDispenserWidth : kCellWidth;
    footprints.rows.push_back(Rect::Around(center, {width, kCellHeight}));
  }
  if (!beltsRun) return footprints;
  for (const Ref<ConveyorShelf>& belt : belts) {
    const bool vertical = belt->Data.IsVerticalScroll();
    // The margin lies along the scroll: a vertical belt grows by 0.2 at the top and the bottom, a
    // horizontal one by 0.06 at each side.
    const Vec2 ends = vertical ? Vec2(0, kHousingShown.y) : Vec2(kHousingShown.x, 0);
    const Rect window = BeltWindow(*belt);
    (vertical ? footprints.columns : footprints.rows).push_back({window.min - ends, window.max + ends});
  }
  return footprints;
}

// With no parts, `whole` comes back as it was given, so the result is none only if both are empty.
std::optional<Rect> Enclose(const std::vector<Rect>& parts, std::optional<Rect> whole = std::nullopt) {
  for (const Rect& part : parts) {
    whole = whole ? Rect{glm::min(whole->min, part.min), glm::max(whole->max, part.max)} : part;
  }
  return whole;
}

bool IsClearOf(const std::vector<Rect>& columns, float gridX) {
  constexpr float kRounding = 0.01F;
  // Compares centres. Beside a column at 0, a shelf at 0.5 cells is blocked and one at 1 is clear;
  // the rounding slack lets that exact neighbour pass.
  return std::ranges::none_of(columns, [gridX](const Rect& column) {
    return std::abs(column.Center().x - gridX * kCellWidth) < kCellWidth - kRounding;
  });
}

}  // namespace

std::optional<Rect> BoardExtent(const StageSetup& setup) {
  const Footprints footprints = FootprintsOf(setup);
  return Enclose(footprints.columns, Enclose(footprints.rows));
}

Vec2 ExtraShelfPosition(const StageSetup& setup) {
  constexpr float kGridStep = 0.5F;
  const auto snap = [](float cells) { return std::round(cells / kGridStep) * kGridStep; };

  const Footprints footprints = FootprintsOf(setup);
  const Rect rows = Enclose(footprints.rows).value_or(Rect{});
  // In cells, not world units: if the lowest shelf's origin is at -2, this gives -3.
  const float y = snap((rows.min.y - kCellBottom) / kCellHeight) - 1;
  const float middle = snap(rows.Center().x / kCellWidth);
  // Widens by half a cell, left before right. With one column at a middle of 0 it rejects 0, -0.5
  // and 0.5 and returns -1. Finitely many columns block a finite stretch, so the search ends.
  for (float aside = 0;; aside += kGridStep) {
    for (const float x : {middle - aside, middle + aside}) {
      if (IsClearOf(footprints.columns, x)) return {x, y};
    }
  }
}

}  // namespace shelfwise
