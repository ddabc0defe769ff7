/*
 * Fills one offer's row and hands the offer itself to the callback on a tap.
 */
#include "screens/offers/buy_powerup_item.h"

#include <fmt/core.h>

#include "engine/interface/button.h"
#include "engine/interface/image.h"
#include "engine/interface/text.h"

namespace shelfwise {

void BuyPowerupItem::Setup(const Picture& icon, int amount, int price, Callback<void(BuyPowerupItem&)> callback) {
  _icon->SetPicture(icon);
  _itemAmountText->SetText(fmt::format("x{0}", amount));
  _priceText->SetText(std::to_string(price));
  _itemAmount = amount;
  _callback = std::move(callback);
  // Setup can run again on the same offer; without dropping the earlier subscription, one tap
  // would call the callback twice.
  _button->onClick.Unsubscribe(this);
  _button->onClick.Subscribe(this, [this] { _callback(*this); });
}

}  // namespace shelfwise
