#include "playerdata/inventory/user_inventory.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "content/asset_load_wrapper.h"
#include "engine/resources.h"
#include "playerdata/cloud/gpg_save_utils.h"
#include "playerdata/inventory/player_item.h"
#include "playerdata/saturating_add.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {
namespace {

const RunLocal<UserInventory::CallbackOnCurrencyChange> currencyChanged;
const RunLocal<UserInventory::CallbackOnPurchase> itemChanged;

int& Amount(std::string_view itemId) {
  return UserInventory::Instance().Data().itemsOwned.FindOrAdd(itemId, PlayerItem::StartingAmount(itemId));
}

/// Owning a skin is having an entry under its id.
bool NamesAnItem(std::string_view id, const std::vector<std::string>& skins) {
  static constexpr std::string_view kItems[] = {
      ItemsId::MoneyItemId,       ItemsId::StarFame,     ItemsId::LifeTicket,  ItemsId::UnlimitedLife,
      ItemsId::MoneyGained,       ItemsId::PU_Magnet,    ItemsId::PU_AddShelf, ItemsId::PU_TimeBooster,
      ItemsId::PU_MultiplyIncome, ItemsId::PU_MatchWand, ItemsId::PU_Shuffle,  ItemsId::PU_CloneSwap};
  return std::find(std::begin(kItems), std::end(kItems), id) != std::end(kItems) ||
         std::binary_search(skins.begin(), skins.end(), id);
}

}  // namespace

void ReadValue(JsonValue json, UserInventoryData& data) {
  ReadFields(json, data);
  const std::vector<std::string> skins = Resources::List(AssetLoadWrapper::SKIN_DATA_PATH);  // In order.
  OrderedMap<int> kept;
  for (const auto& [id, amount] : data.itemsOwned) {
    if (NamesAnItem(id, skins)) kept[id] = std::max(amount, 0);
  }
  data.itemsOwned = std::move(kept);
}

std::string UserInventoryData::ToJson() const { return WriteRecord(*this); }

UserInventory& UserInventory::Instance() { return MakeInstance<UserInventory>(); }

void UserInventory::Save() {
  UserSaveManager::Save();
  PreferenceBatch::AfterCommit(&GpgSaveUtils::Save);
}

UserInventory::CallbackOnCurrencyChange& UserInventory::callbackOnCurrencyAcquire() { return *currencyChanged; }
UserInventory::CallbackOnPurchase& UserInventory::callbackOnPurchase() { return *itemChanged; }

int UserInventory::GetItemOwnedAmount(std::string_view itemId) { return Amount(itemId); }
int UserInventory::GetCurrencyOwned(CurrencyType type) { return Amount(ItemsId::GetCurrencyItemId(type)); }

void UserInventory::AddCurrency(CurrencyType type, int value, bool useCallback) {
  AddItem(ItemsId::GetCurrencyItemId(type), value, /*saveData=*/true, /*invokeCallback=*/false);
  if (useCallback) UpdateAllCurrencyDisplay(type);
}

void UserInventory::AddItem(std::string_view itemId, int amount, bool saveData, bool invokeCallback) {
  int& owned = Amount(itemId);
  owned = SaturatingAdd(owned, amount);
  if (saveData) Instance().Save();
  if (invokeCallback) itemChanged->Raise(std::string(itemId));
}

void UserInventory::AddItem(int id, int amount, bool saveData) { AddItem(std::to_string(id), amount, saveData); }

void UserInventory::SetItemOwnedAmount(std::string_view itemId, int amount) { Amount(itemId) = amount; }

void UserInventory::UpdateAllCurrencyDisplay(CurrencyType type) {
  currencyChanged->Raise(type, GetCurrencyOwned(type));
}

}  // namespace shelfwise
