/*
 * Shows the state of one skin and turns taps on its buttons into use, purchase or progress by
 * advertisements. Initialize has to come first, since the handlers and the status methods read
 * skinData. The handlers change the stored inventory before they raise OnSelectSkin, so a
 * subscriber that refreshes the entries reads the new state.
 */
#include "screens/shop/shop_skin_item.h"

#include "ads/facade/ads_utils.h"
#include "content/quests/quest_task_type_data.h"
#include "content/shop/skin_data.h"
#include "engine/preferences.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/quests/user_quest.h"
#include "playerdata/skins/user_skin_inventory.h"
#include "screens/shop/shop_receipt.h"
#include "services/analytics/tracking_name.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

// A null task is skipped, so an entry works without quests attached.
void Report(const QuestTaskTypeData* task) {
  if (task) UserQuest::DoTask(task->GetId(), 1);
}

}  // namespace

void ShopSkinItem::Initialize(const SkinData& skin, Callback<void(ShopSkinItem&)> onSelect) {
  skinData = &skin;
  skinThumbnailImg->SetPicture(skin.SkinThumbnail);
  priceTxt->SetText(std::to_string(skin.Price));
  selectBtn->onClick.Subscribe(this, &ShopSkinItem::OnSelectButton);
  buyBtn->onClick.Subscribe(this, &ShopSkinItem::OnBuyButton);
  rewardAdsBtn->onClick.Subscribe(this, &ShopSkinItem::OnRewardAdsButton);
  OnSelectSkin.Subscribe(std::move(onSelect));
  ReloadStatus(IsInUse());
  _buyButtonStateChanger.Watch(*buyBtn, skin.Price);
}

void ShopSkinItem::OnEnable() {
  // The component can be enabled before Initialize has given it a skin.
  if (skinData) ReloadStatus(IsInUse());
}

bool ShopSkinItem::IsLocked() const {
  return skinData->ClaimType != ClaimType::Free && !skinData->IsDefaultSkin() &&
         !UserSkinInventory::IsUnlockSkin(skinData->GetId());
}

// Compares addresses, so the inventory must hand out the same SkinData object that Initialize
// received.
bool ShopSkinItem::IsInUse() const { return UserSkinInventory::GetSkinDataUsing() == skinData; }

// The highlight follows the argument, while the text follows the stored skin in use. A locked skin
// can therefore be highlighted while another entry reads "In use".
void ShopSkinItem::ReloadStatus(bool selected) {
  const bool locked = IsLocked();
  const bool byAdvertisements = skinData->ClaimType == ClaimType::RewardedAd;
  chooseBackground->SetActive(selected);
  buyBtn->Object().SetActive(locked && !byAdvertisements);
  rewardAdsBtn->Object().SetActive(locked && byAdvertisements);
  ownedText->Object().SetActive(!locked);
  ownedText->SetText(IsInUse() ? "In use" : "Tap to use");
  if (byAdvertisements) {
    rewardAdsCount->SetText(fmt::format("({0}/{1})", UserSkinInventory::GetSkinUnlockCount(skinData->GetId()),
                                        UserSkinInventory::GetRequiredUnlockCount()));
  }
}

void ShopSkinItem::OnSelectButton() {
  if (!IsLocked()) UserSkinInventory::SetSkinUsing(skinData->GetId());
  OnSelectSkin.Raise(*this);
  Report(_changeSkinTask);
}

void ShopSkinItem::OnBuyButton() {
  if (!IsLocked() || !_buyButtonStateChanger.CheckCanBuy(skinData->Price)) return;
  {
    // Lives until the end of this block, so the unlock and the payment both fall within the batch
    // and the refresh below does not.
    const PreferenceBatch coinsAndWhatTheyBuy;
    UserSkinInventory::UnlockSkin(skinData->GetId());
    UserInventory::AddCurrency(CurrencyType::Money, -skinData->Price);
  }
  OnSelectSkin.Raise(*this);
  AnnounceAcquisition(fmt::format(TrackingName::Skin_X_Buy, skinData->GetId()));
  Report(_buyTask);
}

void ShopSkinItem::OnRewardAdsButton() {
  AdsUtils::ShowReward(AdPlacement::UnlockSkin_Rewarded_205, {this, &ShopSkinItem::OnRewardAnswered});
}

void ShopSkinItem::OnRewardAnswered(bool granted) {
  if (!granted) return;
  UserSkinInventory::AddSkinUnlockCount(skinData->GetId());
  OnSelectSkin.Raise(*this);
  // Logged for every granted advertisement, not just for the one that completes the unlock.
  AnnounceAcquisition(fmt::format(TrackingName::Skin_X_Reward, skinData->GetId()));
}

}  // namespace shelfwise
