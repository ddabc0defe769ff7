/// One skin in the skin shop, to select, buy or earn by advertisements.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"
#include "screens/shop/buy_button_state_changer.h"

namespace shelfwise {

class Button;
class Image;
class SimpleAnimObject;
class Text;
struct QuestTaskTypeData;
struct SkinData;

class ShopSkinItem : public Component {
 public:
  Ref<SceneObject> chooseBackground;
  Ref<Image> skinThumbnailImg;
  Ref<Text> priceTxt;
  Ref<Text> rewardAdsCount;
  /// Stands in the buttons' place once the skin is the player's.
  Ref<Text> ownedText;
  Ref<Button> selectBtn;
  Ref<ui::KitButton> buyBtn;
  Ref<Button> rewardAdsBtn;
  const QuestTaskTypeData* _buyTask = nullptr;
  const QuestTaskTypeData* _changeSkinTask = nullptr;
  Ref<SimpleAnimObject> AnimObject;
  Signal<ShopSkinItem&> OnSelectSkin;

  void Initialize(const SkinData& skin, Callback<void(ShopSkinItem&)> onSelect);
  const SkinData& Skin() const { return *skinData; }
  void ReloadStatus(bool selected);

 protected:
  void OnEnable() override;

 private:
  /// Selecting a locked skin only previews it.
  void OnSelectButton();
  void OnBuyButton();
  void OnRewardAdsButton();
  void OnRewardAnswered(bool granted);
  bool IsLocked() const;
  bool IsInUse() const;

  const SkinData* skinData = nullptr;
  BuyButtonStateChanger _buyButtonStateChanger;
};

}  // namespace shelfwise
