/// What a new player starts with.
#pragma once

#include <string_view>
#include <utility>

#include "playerdata/inventory/items_id.h"

namespace shelfwise {

struct PlayerItem {
  // An id that is not listed starts at 0: a new player has 5 of LifeTicket and none of
  // MoneyItemId.
  static constexpr std::pair<std::string_view, int> defaultAmountOwned[] = {
      {ItemsId::PU_MatchWand, 3}, {ItemsId::PU_CloneSwap, 2},   {ItemsId::PU_Shuffle, 2},
      {ItemsId::PU_Magnet, 3},    {ItemsId::PU_AddShelf, 3},    {ItemsId::PU_MultiplyIncome, 3},
      {ItemsId::LifeTicket, 5},   {ItemsId::PU_TimeBooster, 3},
  };

  // Used when an id first enters the record, so a changed amount leaves the counts already stored
  // alone.
  static constexpr int StartingAmount(std::string_view itemId) {
    for (const auto& [id, amount] : defaultAmountOwned) {
      if (id == itemId) return amount;
    }
    return 0;
  }
};

}  // namespace shelfwise
