/*
 * Maps each currency to the item id that its amount is counted under.
 */
#include "playerdata/inventory/items_id.h"

#include <fmt/format.h>

#include <stdexcept>

namespace shelfwise {

std::string_view ItemsId::GetCurrencyItemId(CurrencyType type) {
  switch (type) {
    case CurrencyType::Money:
      return MoneyItemId;
    case CurrencyType::StarFame:
      return StarFame;
    case CurrencyType::LifeTicket:
      return LifeTicket;
    case CurrencyType::MoneyGained:
      return MoneyGained;
  }
  // Reached only by a number cast to the enum, since each named currency has returned above.
  throw std::logic_error(fmt::format("Currency {} is not implemented", static_cast<int>(type)));
}

}  // namespace shelfwise
