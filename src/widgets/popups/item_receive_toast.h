/// A "+3" beside an icon that pops up, drifts and fades away.
#pragma once

#include <string>

#include "engine/graphics/picture.h"
#include "engine/interface/interface_element.h"

namespace shelfwise {

class Image;
class Text;
struct ShopItemData;

/// `ui::ItemToastTemplate().Instantiate<ItemReceiveToast>(&parent).Setup(icon, 3)`. It destroys its own object.
class ItemReceiveToast : public InterfaceElement {
 public:
  Ref<Image> icon;
  Ref<OpacityGroup> canvasGroup;
  Ref<Text> amountText;
  float _scaleDuration = 0.2F;
  float _stayDuration = 0.6F;
  Vec2 _slideMove{0, 10};
  std::string _amountTextFormat = "+{0}";

  void Setup(Picture picture, int number);
  /// One of that item.
  void Setup(const ShopItemData& item);
};

}  // namespace shelfwise
