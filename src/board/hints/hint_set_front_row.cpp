/*
 * Looks for the first front-row good whose kind has enough members within reach, and caches that
 * kind for the pulse. The cache serves repeated hints until the base class clears it after a move.
 */
#include "board/hints/hint_set_front_row.h"

#include <algorithm>

#include "board/controller/game_sort_manager.h"
#include "board/hints/hint_anim_item.h"
#include "board/items/matchable_item_base.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"

namespace shelfwise {

namespace {

bool IsOnBoard(const Ref<MatchableItemBase>& item) { return item && !item->IsLeaving(); }

// A leaving good fails the first test, so its row and shelf are not consulted.
bool IsWithinReach(const Ref<MatchableItemBase>& item) {
  return IsOnBoard(item) && item->IsFrontRow() && !item->Shelf().IsBlocked();
}

}  // namespace

void HintSetFrontRow::Setup(GameSortManager& manager) {
  HintBase::Setup(manager);
  ResetCachedHint();
  // Clearing a vector keeps its capacity, so this room outlasts each ResetCachedHint.
  cachedHint.ItemsToPickup.reserve(manager.WinScore());
  hintAnimItem->Reserve(manager.WinScore());
  SetNextHintTime();
}

bool HintSetFrontRow::Hint() {
  if (cachedHint.ItemsToPickup.empty() && !CacheHint()) return false;
  hintAnimItem->Hint(cachedHint);
  return true;
}

bool HintSetFrontRow::CacheHint() {
  for (const Ref<Shelf>& shelf : Shelves()) {
    for (const Ref<MatchableItemBase>& item : shelf->GetFrontRow().Items()) {
      if (!IsWithinReach(item) || GameConst::IsKeyItem(item->GetId())) continue;
      const auto* group = stageSetup->ItemsGroupedById().Find(item->GetId());
      // Only goods within reach count towards a set, and a kind that falls short leaves the search
      // running.
      if (!group || std::count_if(group->begin(), group->end(), IsWithinReach) < GameConst::MATCHABLE_PER_SET) continue;

      ResetCachedHint();
      // Takes in goods that cannot be reached yet: with five of a kind on the board and three
      // within reach, all five pulse.
      std::copy_if(group->begin(), group->end(), std::back_inserter(cachedHint.ItemsToPickup), IsOnBoard);
      return true;
    }
  }
  return false;
}

void HintSetFrontRow::StopHintAnim() { hintAnimItem->Stop(); }

}  // namespace shelfwise
