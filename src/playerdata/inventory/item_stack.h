/// One grant of an item, or one line of a reward display.
#pragma once

#include <string>

namespace shelfwise {

struct ItemStack {
  std::string ItemId;
  int Amount = 0;
  /// The extra part of a doubled reward.
  int BonusAmount = 0;

  bool operator==(const ItemStack&) const = default;
};

}  // namespace shelfwise
