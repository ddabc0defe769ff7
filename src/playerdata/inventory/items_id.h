/// The ids under which the inventory counts things, and the one list of them.
#pragma once

#include <algorithm>
#include <iterator>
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

  /// Every id above. A new item joins it here; skins are items too, named by their data's file.
  static constexpr std::string_view All[] = {MoneyItemId,       StarFame,     LifeTicket,  UnlimitedLife,
                                             MoneyGained,       PU_Magnet,    PU_AddShelf, PU_TimeBooster,
                                             PU_MultiplyIncome, PU_MatchWand, PU_Shuffle,  PU_CloneSwap};

  /// Whether the text has the shape of an item or skin id: lower-case letters, digits and underscores. A store or a
  /// cloud copy written by a newer build may hold ids that this one does not know, which are kept as they are; text
  /// of any other shape is damage, and it must never become a path.
  static constexpr bool IsWellFormed(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
  }

  /// Raises `std::logic_error` for a value that names no currency.
  static std::string_view GetCurrencyItemId(CurrencyType type);
};

// An item id of another shape would be dropped from every record that holds it.
static_assert(std::all_of(std::begin(ItemsId::All), std::end(ItemsId::All), ItemsId::IsWellFormed));

}  // namespace shelfwise
