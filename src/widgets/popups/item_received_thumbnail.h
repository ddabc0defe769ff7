/// One received item: its icon, and its amount counting up.
#pragma once

#include <string>
#include <string_view>

#include "engine/template.h"
#include "playerdata/inventory/item_stack.h"

namespace shelfwise {

class Image;
class NumberIncrementalDisplay;
class SimpleAnimObject;

class ItemReceivedThumbnail : public Component {
 public:
  Ref<Image> icon;
  Ref<SimpleAnimObject> anim;
  /// Optional.
  Ref<NumberIncrementalDisplay> amountDisplay;
  std::string amountTextFormat = "x{0:0}";
  /// Of an `ItemReceiveToast`.
  Template bonusToastTemplate;
  float _delayShowBonusAmount = 1.1F;

  /// Shows the icon and the whole amount at once.
  void Setup(ItemStack stack);
  /// Pops in and counts up from 0; a bonus is added a moment later.
  void Show();
  void SetCustomIcon(std::string_view iconId);
  const ItemStack& GetItemStack() const { return itemStack; }

 private:
  Task<> ShowBonus();

  ItemStack itemStack;
};

}  // namespace shelfwise
