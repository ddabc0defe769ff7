/// The skin in use, and the advertisements watched towards each locked one. Owning a skin is the inventory's matter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playerdata/save/user_save_manager.h"
#include "toolkit/records/ordered_map.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {

struct SkinData;

struct UserSkinData : JsonSaveData {
  /// None or empty means the default skin.
  std::optional<std::string> idSkinUsing;
  OrderedMap<int> skinUnlockCounts;

  std::string ToJson() const override;
  static void Fields(auto& self, auto&& field) {
    field("idSkinUsing", self.idSkinUsing);
    field("skinUnlockCounts", self.skinUnlockCounts);
  }
};

/// A count below 0 reads as 0. An id that is not well formed is dropped; one that this build does not know stays.
void ReadValue(JsonValue json, UserSkinData& data);

class UserSkinInventory : public UserSaveManager<UserSkinData> {
 public:
  static UserSkinInventory& Instance();
  std::string_view GetKey() const override { return "USER_SKIN_INVENTORY"; }
  bool IsBackedUp() const override { return true; }
  /// Also backs up to the cloud.
  void Save() override;

  /// Whether the inventory has an entry for the skin. The default skin needs none, so ask `SkinData::IsDefaultSkin`
  /// too.
  static bool IsUnlockSkin(std::string_view skinId);
  /// The default skin's when the skin in use is one that this build does not have; null when that is missing too.
  static const SkinData* GetSkinDataUsing();
  static void SetSkinUsing(std::string_view skinId);
  static void UnlockSkin(std::string_view skinId, bool use = true);

  /// How many advertisements unlock a skin.
  static int GetRequiredUnlockCount();
  static int GetSkinUnlockCount(std::string_view skinId);
  /// Counts one advertisement. The last one needed grants the skin and puts it in use.
  static void AddSkinUnlockCount(std::string_view skinId);
};

}  // namespace shelfwise
