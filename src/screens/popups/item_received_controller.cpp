/*
 * Fills the item display, then leaves the buttons and the message to the base class.
 */
#include "screens/popups/item_received_controller.h"

#include "playerdata/inventory/items_id.h"

namespace shelfwise {

void ItemReceivedController::OnActive(const std::any& data) {
  const ItemStack wand{.ItemId = ItemsId::PU_MatchWand, .Amount = 1};
  const Context sample{.ItemReceiveData = {.ItemStacks = {wand}}, .PopupData = PopupData(PopupType::OK, "Unlock")};
  const auto* given = std::any_cast<Context>(&data);
  // Without a Context in the data, the popup shows a single match wand.
  const Context& context = given ? *given : sample;
  itemReceivedDisplay->Setup(context.ItemReceiveData);
  PopupController::OnActive(context.PopupData);
}

}  // namespace shelfwise
