/*
 * Shows one offer and sells it for coins. Start fills the pieces from the data and has the state
 * changer watch the price. A tap must pass the double-tap guard, the check of the coins and
 * PayAndGrant, in that order, before the event, the toast and the quest task follow.
 */
#include "screens/shop/shop_item.h"

#include "content/quests/quest_task_type_data.h"
#include "content/shop/shop_item_data.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "playerdata/inventory/items_id.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/quests/user_quest.h"
#include "screens/shop/shop_receipt.h"
#include "services/analytics/tracking_name.h"
#include "widgets/kit/kit.h"
#include "widgets/popups/item_receive_toast.h"

namespace shelfwise {
namespace {

/// A second tap within this many seconds is a slip of the finger, not a second purchase.
constexpr double kDoubleTapGuard = 0.35;

}  // namespace

void ShopItem::Start() {
  icon->SetPicture(shopItemData->Icon);
  rewardAmount->SetText(fmt::format("x{0}", shopItemData->RewardCount));
  buyCostText->SetText(std::to_string(shopItemData->CoinCost));
  buyButton->onClick.Subscribe(this, &ShopItem::OnClickBuyItem);
  _buyButtonStateChanger.Watch(*buyButton, shopItemData->CoinCost);
}

void ShopItem::OnClickBuyItem() {
  if (Clock::RealTime() < nextPurchaseTime) return;
  if (!_buyButtonStateChanger.CheckCanBuy(shopItemData->CoinCost) || !PayAndGrant()) return;
  // Set only after a purchase, so a refused tap can be repeated at once. After a purchase at 10.0
  // seconds, taps before 10.35 are ignored.
  nextPurchaseTime = Clock::RealTime() + kDoubleTapGuard;

  AnnounceAcquisition(fmt::format(TrackingName::Shop_XPackID_Buy_Done, shopItemData->ItemId));
  toastTemplate.Instantiate<ItemReceiveToast>(&buyButton->Object()).Setup(*shopItemData);
  if (shopItemData->BuyTask) UserQuest::DoTask(shopItemData->BuyTask->GetId(), 1);
}

bool ShopItem::PayAndGrant() const {
  if (shopItemData->PayoutType == PayoutTypeEnum::Currency) {
    // Of the currencies only the life ticket is sold, and TryBuyTicket's answer decides the
    // purchase; this branch subtracts no coins itself.
    return shopItemData->ItemId == ItemsId::LifeTicket && UserLifeTicket::TryBuyTicket(shopItemData->RewardCount);
  }
  // Needs a name to live until the return: a temporary would end at once, and item and coins would
  // not share one commit.
  const PreferenceBatch coinsAndWhatTheyBuy;
  UserInventory::AddItem(shopItemData->ItemId, shopItemData->RewardCount);
  UserInventory::AddCurrency(CurrencyType::Money, -shopItemData->CoinCost);
  return true;
}

}  // namespace shelfwise
