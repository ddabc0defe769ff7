/// One thing that a quest or a day of the login reward pays.
#pragma once

#include <string>

namespace shelfwise {

enum class PayoutTypeEnum { NotSet = 0, Currency = 1, Item = 2, Other = 3, NoAds = 4 };

struct RewardPayoutData {
  PayoutTypeEnum PayoutType = PayoutTypeEnum::NotSet;
  /// The id of the item granted.
  std::string Subtype;
  int Quantity = 0;
  /// An icon id to show in place of the item's own.
  std::string CustomRewardIconId;

  bool HasCustomRewardIcon() const { return !CustomRewardIconId.empty(); }

  static void Fields(auto& self, auto&& field) {
    field("PayoutType", self.PayoutType);
    field("Subtype", self.Subtype);
    field("Quantity", self.Quantity);
    field("CustomRewardIconId", self.CustomRewardIconId);
  }
};

}  // namespace shelfwise
