/*
 * Builds the popup that offers a life and gives the controller the life ticket's shop entry, whose
 * id it needs to open the shop. The button for the free life is always there, the one for coins
 * depends on that entry.
 */
#include "content/asset_load_wrapper.h"
#include "content/shop/shop_item_data.h"
#include "engine/scene.h"
#include "playerdata/inventory/items_id.h"
#include "screens/offers/popup_out_of_life_controller.h"
#include "screens/popup_dressing.h"
#include "widgets/currency/counters.h"
#include "widgets/kit/kit.h"

namespace shelfwise {

void BuildPopupOutOfLife(Scene& scene) {
  auto& screen = scene.Root().Add<PopupOutOfLifeController>();
  screen._lifeTicketShopData = AssetLoadWrapper::LoadShopItemData(ItemsId::LifeTicket);
  auto& card = ui::PopupCard(screen, {.title = "More lives", .tone = Tone::Red, .close = "Close"});
  AddPurse(card);

  ui::Badge(ui::Showcase(card, "Icons/heart"),
            {.text = "+1", .tone = Tone::Green, .size = {130, 96}, .at = {ui::kBottomRight, {-40, 60}}});
  ui::Label(card, "Lives grow back by themselves.\nOr get one right now!", ui::TextStyle::Body);
  ui::LivesCounter(card);
  Shine(ui::Button(card, {.name = "OnWatchAdsButton", .label = "Free life", .icon = "Icons/video"}, screen,
                   &PopupOutOfLifeController::OnWatchAdsButton));
  // The button needs the entry for its price, and its handler reads the entry's id when a purchase
  // fails, so without an entry there is no button.
  if (const ShopItemData* life = screen._lifeTicketShopData) {
    ui::Button(card,
               {.name = "OnBuyButton", .label = "Buy", .price = std::to_string(life->CoinCost), .tone = Tone::Orange},
               screen, &PopupOutOfLifeController::OnBuyButton);
  }
}

}  // namespace shelfwise
