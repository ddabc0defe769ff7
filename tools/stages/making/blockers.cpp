#include "tools/stages/making/blockers.h"

#include <algorithm>
#include <bit>

namespace shelfwise::stages {
namespace {

// Blockers grow denser over the hundred stages: one for each four shelves at first, one for each two at the end.
constexpr int kMostShelvesPerBlocker = 4;
constexpr int kFewestShelvesPerBlocker = 2;
constexpr int kStagesPerDenserBlockers = 34;
constexpr int kStagesPerExtraBlocker = 25;
constexpr int kMostOfOneBlocker = 3;
constexpr int kMostLockSteps = 2;
constexpr int kFewestWebLayers = 2;

void Block(ShelfPlan& shelf, Idea idea, int level, Dice& dice) {
  if (idea == kKeys) shelf.lock = dice.Between(1, kMostLockSteps);
  if (idea == kWebs) shelf.web = kFewestWebLayers + dice.Below(level + 1);
  if (idea == kDoors) shelf.door = true;
}

}  // namespace

void AddBlockers(Stage& stage, Ideas ideas, Dice& dice) {
  const int blockerKinds = std::popcount(ideas & (kKeys | kWebs | kDoors));
  if (blockerKinds == 0) return;

  std::vector<ShelfPlan*> free;
  for (ShelfPlan& shelf : stage.shelves) {
    if (!shelf.IsDispenser() && shelf.belt == 0) free.push_back(&shelf);
  }
  dice.Shuffle(free);

  const int level = std::min(1 + stage.number / kStagesPerExtraBlocker, kMostOfOneBlocker);
  const int shelvesPerBlocker =
      std::max(kMostShelvesPerBlocker - stage.number / kStagesPerDenserBlockers, kFewestShelvesPerBlocker);
  const int share = static_cast<int>(free.size()) / (shelvesPerBlocker * blockerKinds);
  for (Idea idea : {kKeys, kWebs, kDoors}) {
    if (!(ideas & idea)) continue;
    // Webs fall away by themselves, so a stage can bear one more of them.
    const int count = std::clamp(share, 1, level + (idea == kWebs));
    for (int i = 0; i < count && !free.empty(); ++i) {
      Block(*free.back(), idea, level, dice);
      free.pop_back();
    }
  }
}

}  // namespace shelfwise::stages
