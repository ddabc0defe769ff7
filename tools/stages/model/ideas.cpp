/*
 * Works out a stage's ideas from its contents alone, and looks up introductions by stage number.
 */
#include "tools/stages/model/ideas.h"

#include <algorithm>

namespace shelfwise::stages {

Ideas IdeasOf(const Stage& stage) {
  Ideas ideas = 0;
  if (stage.seconds > 0) ideas |= kClock;
  if (stage.moveLimit > 0) ideas |= kMoveLimit;
  // A belt counts as vertical when its x speed is 0, even if it stands still.
  for (const Belt& belt : stage.belts) ideas |= belt.IsVertical() ? kVerticalBelts : kHorizontalBelts;
  for (const ShelfPlan& shelf : stage.shelves) {
    if (shelf.lock > 0) ideas |= kKeys;
    if (shelf.web > 0) ideas |= kWebs;
    if (shelf.door) ideas |= kDoors;
    if (shelf.IsDispenser()) ideas |= kDispensers;
    for (const auto& row : shelf.rows) {
      if (std::ranges::any_of(row, &Entry::colourless)) ideas |= kColourless;
    }
  }
  return ideas;
}

const Introduction* IntroductionAt(int stageNumber) {
  const auto found = std::ranges::find(kIntroductions, stageNumber, &Introduction::stage);
  // Points into the constant table, so the caller never frees it: 12 gives the dispensers, 10
  // gives null.
  return found == kIntroductions.end() ? nullptr : &*found;
}

}  // namespace shelfwise::stages
