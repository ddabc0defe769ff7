/// Lets a shop's staggered entries act as one show and hide animation.
#pragma once

#include "toolkit/animation/simple_anim_base.h"
#include "widgets/reveal/shop_tab_items_animation.h"

namespace shelfwise {

class SimpleAnimShopItemsGroup : public SimpleAnimBase {
 public:
  Ref<ShopTabItemsAnimation> _shopItemsAnimation;

 protected:
  void PlayShow(Callback<> onEnd, bool /*immediately*/) override { _shopItemsAnimation->Show(std::move(onEnd)); }
  void PlayHide(Callback<> onEnd, bool immediately) override {
    _shopItemsAnimation->Hide(std::move(onEnd), immediately);
  }
};

}  // namespace shelfwise
