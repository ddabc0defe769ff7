/// One offer of the buy-powerup popup: so many for so much.
#pragma once

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/graphics/picture.h"

namespace shelfwise {

class Button;
class Image;
class Text;

class BuyPowerupItem : public Component {
 public:
  Ref<Image> _icon;
  Ref<Text> _itemAmountText;
  Ref<Text> _priceText;
  Ref<Button> _button;

  /// `callback` gets this offer when its button is tapped.
  void Setup(const Picture& icon, int amount, int price, Callback<void(BuyPowerupItem&)> callback);

  int ItemAmount() const { return _itemAmount; }
  Button& GetButton() const { return *_button; }

 private:
  Callback<void(BuyPowerupItem&)> _callback;
  int _itemAmount = 0;
};

}  // namespace shelfwise
