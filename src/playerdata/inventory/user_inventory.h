/// Counts everything that the player owns: coins, lives, powerups and skins.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/signal.h"
#include "playerdata/inventory/items_id.h"
#include "playerdata/save/user_save_manager.h"
#include "toolkit/records/ordered_map.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {

struct UserInventoryData : JsonSaveData {
  OrderedMap<int> itemsOwned;
  std::optional<std::string> version;

  std::string ToJson() const override;
  static void Fields(auto& self, auto&& field) {
    field("itemsOwned", self.itemsOwned);
    field("version", self.version);
  }
};

/// The store and the cloud may hold anything: an amount below 0 reads as 0, and an id that is not well formed is
/// dropped. One that this build does not know stays, so that it reads back and goes to the cloud unchanged.
void ReadValue(JsonValue json, UserInventoryData& data);

/// A spend is an addition of a negative amount, and nothing stops at 0: whoever spends checks the amount first.
class UserInventory : public UserSaveManager<UserInventoryData> {
 public:
  /// With the currency's new amount.
  using CallbackOnCurrencyChange = Signal<CurrencyType, int>;
  /// With the item's id, whether it was bought, granted or spent.
  using CallbackOnPurchase = Signal<const std::string&>;

  static UserInventory& Instance();
  std::string_view GetKey() const override { return "USER_INVENTORY"; }
  bool IsBackedUp() const override { return true; }
  /// Also backs up to the cloud, once the change that it is part of is whole (see `PreferenceBatch`).
  void Save() override;

  static CallbackOnCurrencyChange& callbackOnCurrencyAcquire();
  static CallbackOnPurchase& callbackOnPurchase();

  /// An id that is new to the record enters it with its starting amount, so reading a skin's id makes the skin owned.
  static int GetItemOwnedAmount(std::string_view itemId);
  static int GetCurrencyOwned(CurrencyType type);

  /// Always saves.
  static void AddCurrency(CurrencyType type, int value, bool useCallback = true);
  /// Does not tell the currency counters: follow it with `UpdateAllCurrencyDisplay` where that matters.
  static void AddItem(std::string_view itemId, int amount, bool saveData = true, bool invokeCallback = true);
  static void AddItem(int id, int amount, bool saveData = true);
  /// In memory only, and tells nobody.
  static void SetItemOwnedAmount(std::string_view itemId, int amount);
  /// Makes every counter of the currency redraw.
  static void UpdateAllCurrencyDisplay(CurrencyType type);
};

}  // namespace shelfwise
