/*
 * Watch checks the button once and again on each change of the coins; CheckCanBuy also answers its
 * caller.
 */
#include "screens/shop/buy_button_state_changer.h"

#include "playerdata/inventory/user_inventory.h"
#include "widgets/kit/buttons.h"

namespace shelfwise {

void BuyButtonStateChanger::Watch(ui::KitButton& buyButton, int price) {
  button = buyButton;
  CheckCanBuy(price);
  // The callback keeps its own copy of the price given here.
  UserInventory::callbackOnCurrencyAcquire().Subscribe(this, [this, price](CurrencyType type, int) {
    if (type == CurrencyType::Money) CheckCanBuy(price);
  });
}

bool BuyButtonStateChanger::CheckCanBuy(int price) {
  // Owning exactly the price is enough: at 100, 100 coins will do and 99 will not.
  const bool canBuy = UserInventory::GetCurrencyOwned(CurrencyType::Money) >= price;
  if (button) button->SetTone(canBuy ? Tone::Green : Tone::Grey);
  return canBuy;
}

}  // namespace shelfwise
