/*
 * Lays out the powerup popup and connects its parts to the controller. Sizes and fixed words are
 * set here, while the picture, the description, the amounts and the prices are filled in by the
 * controller when the popup opens. Each offer row gets its references before it goes into the
 * controller's array.
 */
#include <fmt/core.h>

#include "board/powerups/interface/powerup_item_claim_fly.h"
#include "engine/scene.h"
#include "screens/offers/buy_powerup_item.h"
#include "screens/offers/popup_buy_powerup_controller.h"
#include "screens/popup_dressing.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

/// Its button is named "Buy1", "Buy2" or "Buy3".
BuyPowerupItem& AddOffer(ui::Node list, int units) {
  auto& row = ui::Row(list, {.name = "Offer", .spacing = 16, .padding = {28, 18, 24, 22}, .size = {ui::kFill, 0}});
  ui::Background(row, ui::Surface::Plate);
  auto& offer = row.Object().Add<BuyPowerupItem>();
  offer._icon = ui::Picture(row, "", {.size = Vec2(112)});
  offer._itemAmountText = ui::Label(row, {.style = ui::TextStyle::Heading, .fontSize = 68});
  ui::Spacer(row);
  auto& button =
      ui::Button(row, {.name = fmt::format("Buy{}", units), .price = "", .tone = Tone::Orange, .size = {320, 124}});
  offer._button = button;
  offer._priceText = button.price;
  // The badge takes its number from the constant that the controller subtracts from this offer's
  // price, so the two agree.
  if (units == PopupBuyPowerupController::kOfferCount) {
    ui::Badge(row, {.text = fmt::format("Save {}", PopupBuyPowerupController::kBulkDiscount),
                    .size = {210, 64},
                    .at = {ui::kTop, {0, -8}}});
  }
  return offer;
}

}  // namespace

void BuildPopupBuyPowerup(Scene& scene) {
  auto& screen = scene.Root().Add<PopupBuyPowerupController>();
  screen._itemClaimFly = Template("PowerupClaimFly", BuildPowerupItemClaimFly);
  auto& card = ui::PopupCard(screen, {.title = "Powerup", .tone = Tone::Violet, .close = "Close", .spacing = 28});
  AddPurse(card);

  // The card's title doubles as the name: "Powerup" stands there until the controller writes the
  // item's title.
  screen.nameText = card.title;
  screen.picture = ui::Showcase(card, "", {.size = Vec2(230)});
  screen.descriptionText = ui::Label(card, "", ui::TextStyle::Body);
  auto& list = ui::Column(card, {.name = "Offers", .spacing = 18, .size = {ui::kFill, 0}});
  // Index 0 sells one unit and index 2 sells three, the order in which the controller sets them
  // up.
  for (int i = 0; i < PopupBuyPowerupController::kOfferCount; ++i) screen._buyPowerupItems[i] = AddOffer(list, i + 1);
  Shine(ui::Button(card, {.name = "OnWatchAdsButton", .label = "Get one free", .icon = "Icons/video"}, screen,
                   &PopupBuyPowerupController::OnWatchAdsButton));
}

}  // namespace shelfwise
