/// Greys a buy button while the player cannot afford its price.
#pragma once

#include "engine/ref.h"

namespace shelfwise {

namespace ui {
class KitButton;
}

class BuyButtonStateChanger : public Owner {
 public:
  /// Sets the button's look now and whenever the coins change.
  void Watch(ui::KitButton& buyButton, int price);
  /// Whether the coins owned reach the price. The button shows the answer.
  bool CheckCanBuy(int price);

 private:
  Ref<ui::KitButton> button;
};

}  // namespace shelfwise
