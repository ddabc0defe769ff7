/// Something that coins can buy, from assets/ShopData.
#pragma once

#include <string>
#include <string_view>

#include "content/quests/quest_task_type_data.h"
#include "content/reward_payout_data.h"
#include "engine/graphics/picture.h"

namespace shelfwise {

struct ShopPayoutData {
  PayoutTypeEnum PayoutType = PayoutTypeEnum::NotSet;
  Picture Icon;
  std::string ItemId;

  static void Fields(auto& self, auto&& field) {
    field("PayoutType", self.PayoutType);
    field("Icon", self.Icon);
    field("ItemId", self.ItemId);
  }
};

struct ShopItemData : ShopPayoutData {
  /// What the player knows it as.
  std::string Title;
  int CoinCost = 0;
  /// The units that one purchase grants.
  int RewardCount = 0;
  /// The number of the placement whose advertisement earns one.
  int RewardAdPlacement = 0;
  /// Reported to the quests on a purchase; may be null.
  const QuestTaskTypeData* BuyTask = nullptr;

  static ShopItemData FromJson(const Json& json, std::string_view name);

  static void Fields(auto& self, auto&& field) {
    ShopPayoutData::Fields(self, field);
    field("Title", self.Title);
    field("CoinCost", self.CoinCost);
    field("RewardCount", self.RewardCount);
    field("RewardAdPlacement", self.RewardAdPlacement);
    field("BuyTask", self.BuyTask);
  }
};

}  // namespace shelfwise
