/// Whether the player can go on from a layout that a shuffle has dealt.
#pragma once

#include <vector>

namespace shelfwise {

struct ShelfData;

/// From worst to best.
enum class DealOutlook {
  /// No free slot can be reached, or too few are free for the stage to go on.
  Stuck,
  RoomToMove,
  /// Besides the room, three alike stand in front rows that nothing blocks.
  SetInReach,
};

DealOutlook JudgeDeal(const std::vector<ShelfData>& shelves);

}  // namespace shelfwise
