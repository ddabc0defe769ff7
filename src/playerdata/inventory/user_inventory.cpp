/*
 * Keeps the item counts in one record, which the static calls reach through a shared lookup that
 * adds an unknown id with its starting amount. Additions change the count in memory first, then
 * save if asked, and only then raise a signal: one signal carries a currency's new amount, the
 * other an item's id. Saving also queues the cloud upload.
 */
#include "playerdata/inventory/user_inventory.h"

#include <algorithm>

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

}  // namespace

void ReadValue(JsonValue json, UserInventoryData& data) {
  ReadFields(json, data);
  OrderedMap<int> kept;
  for (const auto& [id, amount] : data.itemsOwned) {
    // With "money" at -5 and "Bad Id" at 2, the result holds "money" at 0 and nothing else.
    if (ItemsId::IsWellFormed(id)) kept[id] = std::max(amount, 0);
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
  // The item signal stays silent here; listeners to the currency signal hear of the change
  // instead, once it is saved. Adding -30 to 100 coins saves 70 and then announces 70.
  AddItem(ItemsId::GetCurrencyItemId(type), value, /*saveData=*/true, /*invokeCallback=*/false);
  if (useCallback) UpdateAllCurrencyDisplay(type);
}

void UserInventory::AddItem(std::string_view itemId, int amount, bool saveData, bool invokeCallback) {
  int& owned = Amount(itemId);
  owned = SaturatingAdd(owned, amount);
  if (saveData) Instance().Save();
  if (invokeCallback) itemChanged->Raise(std::string(itemId));
}

// The number itself becomes the id: 101 is counted under "101", not under the id that the currency
// numbered 101 maps to.
void UserInventory::AddItem(int id, int amount, bool saveData) { AddItem(std::to_string(id), amount, saveData); }

void UserInventory::SetItemOwnedAmount(std::string_view itemId, int amount) { Amount(itemId) = amount; }

void UserInventory::UpdateAllCurrencyDisplay(CurrencyType type) {
  currencyChanged->Raise(type, GetCurrencyOwned(type));
}

}  // namespace shelfwise
