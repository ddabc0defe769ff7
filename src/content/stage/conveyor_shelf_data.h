/// One belt of a stage. Shelves join it through their own `_conveyorId`.
#pragma once

#include "engine/math.h"

namespace shelfwise {

struct ConveyorShelfData {
  int _id = 0;
  /// World units a second.
  Vec2 _scrollSpeed{0};
  Vec2 _positionGrid{0};

  bool HasValidId() const { return _id != 0; }
  Vec3 PositionGrid() const { return {_positionGrid, 0}; }
  /// A vertical belt scrolls along y, any other along x.
  bool IsVerticalScroll() const { return _scrollSpeed.x == 0; }

  static void Fields(auto& self, auto&& field) {
    field("_id", self._id);
    field("_scrollSpeed", self._scrollSpeed);
    field("_positionGrid", self._positionGrid);
  }
};

}  // namespace shelfwise
