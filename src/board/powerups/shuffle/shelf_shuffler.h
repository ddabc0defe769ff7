/// Deals the goods of a board into a new layout.
#pragma once

#include <vector>

#include "content/stage/stage_data.h"
#include "engine/ref.h"

namespace shelfwise {

class Shelf;

/// The goods are packed from the front at random, but for a few front slots that stay empty and two sets that are
/// scattered over the front rows. Keys stay where they are, dispensers keep their goods, and nothing is ever lost.
class ShelfShuffler {
 public:
  /// The upper bounds are excluded.
  static constexpr int Min_Slot_Empty = 3;
  static constexpr int Max_Slot_Empty = 5;
  static constexpr int Min_Ran_MatchableItemSet = 2;
  static constexpr int Max_Ran_MatchableItemSet = 3;

  /// A deal that leaves the player no set to make, because blockers cover its room or its sets, is drawn again.
  static StageData RandomMatchableItem(const std::vector<Ref<Shelf>>& createdShelves);
  /// The same for shelves given as records.
  static StageData Redeal(const std::vector<ShelfData>& shelves);
  /// The shelf as it is now, but for a door, which goes back to where the stage put it.
  static ShelfData GetShelfData(const Shelf& shelf);
};

}  // namespace shelfwise
