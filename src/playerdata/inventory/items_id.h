/// The ids under which the inventory counts things.
#pragma once

#include <string_view>

#include "playerdata/inventory/currency_type.h"

namespace shelfwise {

struct ItemsId {
  static constexpr auto MoneyItemId = "money";
  static constexpr auto StarFame = "star";
  static constexpr auto LifeTicket = "life_ticket";
  /// Only counted: it does not open the window of unlimited lives.
  static constexpr auto UnlimitedLife = "unlimited_life";
  static constexpr auto MoneyGained = "money_gain";
  static constexpr auto PU_Magnet = "magnet";
  static constexpr auto PU_AddShelf = "add_shelf";
  static constexpr auto PU_TimeBooster = "time_booster";
  static constexpr auto PU_MultiplyIncome = "multiply_income";
  static constexpr auto PU_MatchWand = "match_wand";
  static constexpr auto PU_Shuffle = "shuffle";
  static constexpr auto PU_CloneSwap = "clone_swap";

  /// Raises `std::logic_error` for a value that names no currency.
  static std::string_view GetCurrencyItemId(CurrencyType type);
};

}  // namespace shelfwise
