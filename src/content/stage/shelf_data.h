/// One shelf of a stage: its kind, place, blockers and rows.
#pragma once

#include <vector>

#include "content/stage/matchable_item_data.h"
#include "engine/math.h"

namespace shelfwise {

enum class KeyType { Default = 0 };

struct ShelfLock {
  KeyType type = KeyType::Default;
  /// The keys still needed: the shelf is locked while this is above 0.
  float lockAmount = 0;

  static void Fields(auto& self, auto&& field) {
    field("type", self.type);
    field("lockAmount", self.lockAmount);
  }
};

struct RowData {
  /// From left to right. There may be fewer than the shelf has slots.
  std::vector<MatchableItemData> items;
};

struct ShelfData {
  /// The first two are the three-slot shelf drawn two ways; `Single` is the one-slot dispenser.
  enum class ShelfType { Cabinet = 0, Shelf = 1, Single = 2 };

  ShelfType type = ShelfType::Cabinet;
  ShelfLock shelfLock;
  /// Layers of web at the start.
  int _webAmount = 0;
  /// A door stands here at the start when this is above 0.
  int _door = 0;
  /// In grid cells.
  Vec2 positionGrid{0};
  /// The front row first.
  std::vector<RowData> rowsData;
  int _id = 0;
  int _conveyorId = 0;

  Vec3 PositionGrid() const { return {positionGrid, 0}; }
  void SetPositionGrid(Vec3 value) { positionGrid = Vec2(value); }
  bool HasConveyor() const { return _conveyorId != 0; }

  static void Fields(auto& self, auto&& field) {
    field("type", self.type);
    field("shelfLock", self.shelfLock);
    field("_webAmount", self._webAmount);
    field("_door", self._door);
    field("positionGrid", self.positionGrid);
    field("rowsData", self.rowsData);
    field("_id", self._id);
    field("_conveyorId", self._conveyorId);
  }
};

}  // namespace shelfwise
