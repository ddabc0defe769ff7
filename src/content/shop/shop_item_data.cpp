/*
 * Reads a shop item; its asset name is not kept.
 */
#include "content/shop/shop_item_data.h"

#include "content/authored_values.h"

namespace shelfwise {

ShopItemData ShopItemData::FromJson(const Json& json, std::string_view) { return ReadRecord<ShopItemData>(json); }

}  // namespace shelfwise
