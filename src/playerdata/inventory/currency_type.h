/// The items that have a counter on screen.
#pragma once

namespace shelfwise {

enum class CurrencyType {
  Money = 101,
  StarFame = 102,
  LifeTicket = 103,
  MoneyGained = 104,  ///< The coins gained in the stage being played.
};

}  // namespace shelfwise
