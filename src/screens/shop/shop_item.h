/// One entry of the coin shop: a powerup or a life for coins.
#pragma once

#include "engine/template.h"
#include "screens/shop/buy_button_state_changer.h"

namespace shelfwise {

class Image;
class Text;
struct ShopItemData;

class ShopItem : public Component {
 public:
  const ShopItemData* shopItemData = nullptr;
  Ref<Image> icon;
  Ref<Text> rewardAmount;
  Ref<Text> buyCostText;
  Ref<ui::KitButton> buyButton;
  Template toastTemplate;

  /// Does nothing unless the purchase is paid for and granted whole.
  void OnClickBuyItem();

 protected:
  void Start() override;

 private:
  bool PayAndGrant() const;

  BuyButtonStateChanger _buyButtonStateChanger;
  double nextPurchaseTime = 0;
};

}  // namespace shelfwise
