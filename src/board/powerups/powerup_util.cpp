/*
 * Picks goods for powerups by filtering what stands on the stage, without changing the board.
 * `GetBestSets` cuts the sorted list of `GetSetFrontRowFirst`, while `FrontRowGoods` looks at one
 * shelf alone. Both ways pass over keys and goods that are leaving.
 */
#include "board/powerups/powerup_util.h"

#include <algorithm>
#include <functional>

#include "board/items/matchable_item_base.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"

namespace shelfwise {
namespace {

bool StandsNearFront(const Ref<MatchableItemBase>& item) { return item && !item->IsLeaving() && item->RowId() <= 1; }

auto CountInFrontRow(const PowerupUtil::Items& items) {
  return std::ranges::count_if(items, [](const Ref<MatchableItemBase>& item) { return item->IsFrontRow(); });
}

}  // namespace

std::vector<PowerupUtil::Items> PowerupUtil::GetSetFrontRowFirst(std::string_view excludeItemId) {
  std::vector<Items> sets;
  for (const auto& [id, items] : StageSetup::Instance()->ItemsGroupedById()) {
    // An empty group would pass `all_of` below and count as a set.
    if (items.empty() || GameConst::IsKeyItem(id) || id == excludeItemId) continue;
    if (std::ranges::all_of(items, StandsNearFront)) sets.push_back(items);
  }
  // Stable, so equal counts keep the order of the grouping: groups with 1, 3 and 3 front goods
  // come out as second, third, first.
  std::ranges::stable_sort(sets, std::greater(), CountInFrontRow);
  return sets;
}

std::vector<PowerupUtil::Items> PowerupUtil::GetBestSets(std::size_t most, std::string_view excludeItemId) {
  std::vector<Items> sets = GetSetFrontRowFirst(excludeItemId);
  if (sets.size() > most) sets.resize(most);
  return sets;
}

PowerupUtil::Items PowerupUtil::FrontRowGoods(const Shelf& shelf) {
  Items goods;
  for (const Ref<MatchableItemBase>& item : shelf.GetFrontRow().Items()) {
    if (item && !item->IsLeaving() && !GameConst::IsKeyItem(item->GetId())) goods.push_back(item);
  }
  return goods;
}

}  // namespace shelfwise
