/// How the wand, the magnet and the clone find their goods.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "board/setup/items_grouped_by_id.h"

namespace shelfwise {

class Shelf;

class PowerupUtil {
 public:
  using Items = ItemsGroupedById::Items;

  /// The groups that stand whole in the two front rows, those with the most goods in the very front first. A group of
  /// which any good has been cleared, or is on its way out, is not whole.
  static std::vector<Items> GetSetFrontRowFirst(std::string_view excludeItemId = {});
  /// The first `most` of those.
  static std::vector<Items> GetBestSets(std::size_t most, std::string_view excludeItemId = {});
  /// From left to right, without the keys.
  static Items FrontRowGoods(const Shelf& shelf);
};

}  // namespace shelfwise
