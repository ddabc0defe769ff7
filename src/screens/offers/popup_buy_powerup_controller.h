/// The popup that offers a powerup for coins or for an advertisement.
#pragma once

#include <array>

#include "engine/template.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class BuyPowerupItem;
class Image;
class Text;
struct ShopItemData;

/// Its data is the powerup's id as a `std::string`, or nothing for the match wand.
class PopupBuyPowerupController : public Controller {
 public:
  static constexpr char POPUPBUYPOWERUP_SCENE_NAME[] = "PopupBuyPowerup";
  static constexpr int kOfferCount = 3;
  /// Taken off the price of the largest offer.
  static constexpr int kBulkDiscount = 200;

  /// For one unit, two and three.
  std::array<Ref<BuyPowerupItem>, kOfferCount> _buyPowerupItems;
  Template _itemClaimFly;
  /// These three present the powerup.
  Ref<Text> nameText;
  Ref<Text> descriptionText;
  Ref<Image> picture;

  std::string SceneName() const override { return POPUPBUYPOWERUP_SCENE_NAME; }
  void OnActive(const std::any& data) override;

  void OnWatchAdsButton();

 private:
  void PresentPowerup() const;
  void OnBuyButton(BuyPowerupItem& offer);
  void OpenShop() const;
  void OnAdEnded(bool granted);
  void FlyToButtonAndClose(int count);

  /// By the number of units.
  std::array<int, kOfferCount + 1> _prices{};
  const ShopItemData* _shopItemData = nullptr;
};

void BuildPopupBuyPowerup(Scene& scene);

}  // namespace shelfwise
